#pragma once
// The rows of a form layout's catalogue table (provider dspDadosFormulario of
// DMImpressaoFormularios): the client names the table, the layout area and
// the document (platform/data/PedidoLayout.h) and gives the parameters'
// values; the server reads the table's stored select and the area's fields,
// checks every name it puts in the text, binds the document's key as
// PkFormularioPai and the client's values, which for a child table must be
// those of a row its parent's read answers for that document, and runs one
// select in a read-only transaction, for a document of the user's companies.
#include <string>

#include "server/core/DefinicaoModulo.h"

// The fields placed in a layout area (parameter PK), with their catalogue
// field or user-defined field and its purpose.
extern const char* const SqlCamposFormulario;

std::string MensagemTabelaFormularioInexistente(int Pk);
std::string MensagemAreaFormularioInexistente(int Pk);
// The table is of another kind of document than the area's layout.
std::string MensagemTabelaDeOutroFormulario(int Tabela, int Area);
std::string MensagemNomeFormularioRecusado(const std::string& Nome);
// A child table's values that no row of its parent's read gives.
std::string MensagemValoresForaDoDocumento(int Tabela, int Documento);

std::string MontaSelectFormulario(const TContextoSessao& Sessao, const std::string& Pedido, TParams& Params);
