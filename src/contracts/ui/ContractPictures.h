#pragma once

// The pictures of the contract windows are compiled into their library; a
// static library registers them itself before their first use. The picture
// beside the date of signing and those of the editor's own commands lie with
// the shared dialogs' pictures (":/dialogs/calendario.svg"), the document
// window's under ":/contratti/".
void RegisterContractPictures();
