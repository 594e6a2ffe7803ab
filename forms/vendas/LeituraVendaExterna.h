#pragma once
// The reading of a remote seller's order or quotation file before anything
// is shown: the file's lines, their tags, every field, and the keys the file
// carries (the seller and the payment condition), which must belong to the
// current company or its group.
#include <optional>
#include <string>
#include <variant>

#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "regras/vendas/ArquivoVendaExterna.h"

// The document read, or the message that refuses the file (a missing file,
// a line not tagged, a field that does not read, a key of no active seller or
// of a condition that is not one for receivables of the company's scope).
std::variant<VendaExterna::TArquivoVendaExterna, std::string> LeArquivoVendaExterna(const std::string& Caminho,
                                                                                     VendaExterna::TDocumento Documento);

// The order or the quotation of the remote sales module that an import
// fills. Opened on the document's seller number and seller, it answers the
// document an earlier import of the same file created: the duplicate rule.
class TDocumentoVendaExterna {
public:
  explicit TDocumentoVendaExterna(VendaExterna::TDocumento Documento);
  TDocumentoVendaExterna(const TDocumentoVendaExterna&) = delete;
  TDocumentoVendaExterna& operator=(const TDocumentoVendaExterna&) = delete;

  // Opens the documents of the current company with the file's seller
  // number and seller; the refusal "Pedido já Importado." or "Orçamento já
  // Importado." when there is one, left closed then.
  std::optional<std::string> Abre(const VendaExterna::TArquivoVendaExterna& Arquivo);

  const VendaExterna::TDocumento Documento;
  TKvSharedConnection ShCVendaRemota;
  TKvClientDataSet cdsDocumento;
};
