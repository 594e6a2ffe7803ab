#pragma once
// The reform's taxes of the order or invoice on a screen, computed when it is
// saved over the settings the server gives: the rates by year, the company's
// classification codes and its Simples start date.
#include <optional>
#include <string>

#include "platform/base/DataHora.h"

class TKvClientDataSet;
class TKvSharedConnection;
class TParams;

// Each item's IBS, CBS and IS and the header's totals written. The message
// that stops the save when a rate is missing, nothing written.
std::optional<std::string> CalculaTributosReformaTela(TKvClientDataSet& Cabecalho, TKvClientDataSet& Itens);

// An order or invoice the database copies, read with its items through the
// document's provider: its key goes in "Pk", its company and the provider's
// other parameters are given by Parametros.
struct TDocumentoCopiado {
  const char* Provedor;
  const char* Itens;  // the items' nested dataset field
  void (*Parametros)(TParams& Params);
};
// The refusal the source Origem would have as a copy issued on Emissao,
// before the copy is made; nothing is written.
std::optional<std::string> RecusaReformaDaCopia(TKvSharedConnection& Conexao, const TDocumentoCopiado& Documento,
                                                int Origem, TDateTime Emissao);
// The copy's IBS, CBS and IS computed for its own issue date and saved;
// the refusal when a rate went missing since the check.
std::optional<std::string> GravaReformaDaCopia(TKvSharedConnection& Conexao, const TDocumentoCopiado& Documento,
                                               int Copia);
