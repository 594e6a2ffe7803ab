/*
 * Turns a message's enumerator into its code and text by indexing a table expanded from the enum's
 * own list.
 */
#include "nfse/core/MensagensNFSe.h"

namespace NFSe {

const TTextoMensagemNFSe& TextoMensagem(TMensagemNFSe Mensagem) {
  static const TTextoMensagemNFSe Tabela[] = {
#define MENSAGEM_NFSE(Nome, Codigo, Texto) {Codigo, Texto},
#include "nfse/core/MensagensNFSe.def"
#undef MENSAGEM_NFSE
  };
  return Tabela[static_cast<size_t>(Mensagem)];
}

}  // namespace NFSe
