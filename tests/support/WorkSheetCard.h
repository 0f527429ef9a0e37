#pragma once

#include <QMap>
#include <QString>

// A filled work sheet as its editor shows it, control by control: every
// field of the printout, the warranty box clear and the paid box checked.
inline const QMap<QString, QString> &FilledWorkSheet()
{
    static const QMap<QString, QString> card{
        {"txtDitta", "Tecno Service Srl"},
        {"txtViaDitta", "Via Roma 1"},
        {"txtCapDitta", "20100"},
        {"txtCittaDitta", "Milano"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "TCNSRV80A01F205Z"},
        {"txtLibero01", "Tel. 02 1234567"},
        {"txtLibero02", "www.tecnoservice.it"},
        {"txtCliente", "Rossi Mario"},
        {"txtViaCliente", "Via Verdi 2"},
        {"txtCapCliente", "20121"},
        {"txtCittaCliente", "Sesto"},
        {"txtProvCliente", "MB"},
        {"txtIvaCliente", "09876543210"},
        {"txtCodFiscCliente", "RSSMRA80A01F205X"},
        {"txtRecapito", "333 1234567"},
        {"txtEmail", "mario.rossi@example.it"},
        {"txtNumScheda", "12"},
        {"txtData", "05/03/2024"},
        {"txtPagamento", "Contanti"},
        {"txtStato", "In riparazione"},
        {"txtFattura", "Ric. n. 7"},
        {"txtCodice", "NB-450"},
        {"txtMarca", "HP 250 G8"},
        {"txtOS", "Windows 11"},
        {"txtProcessore", "Intel i5"},
        {"txtRAM", "8 GB"},
        {"txtDisco", "512 GB SSD"},
        {"txtAccessori", "Alimentatore"},
        {"txtGuasto", "Non si accende"},
        {"txtDati", "Documenti"},
        {"txtSoftware", "Office"},
        {"txtPassword", "1234"},
        {"txtIntervento", "Sostituito alimentatore"},
        {"txtOre", "2"},
        {"txtRicambi", "Alimentatore 65W"},
        {"chkGaranzia", "No"},
        {"chkSaldato", "Sì"},
    };
    return card;
}
