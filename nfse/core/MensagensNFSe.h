#pragma once
// The messages the providers raise themselves, each with its code and text
// written once, in MensagensNFSe.def.
#include <cstdint>
#include <string>

namespace NFSe {

enum class TMensagemNFSe : uint8_t {
#define MENSAGEM_NFSE(Nome, Codigo, Texto) Nome,
#include "nfse/core/MensagensNFSe.def"
#undef MENSAGEM_NFSE
};

struct TTextoMensagemNFSe {
  const char* Codigo;
  const char* Texto;
};

const TTextoMensagemNFSe& TextoMensagem(TMensagemNFSe Mensagem);

// The situation of a returned note that has been cancelled.
inline constexpr const char* SituacaoNotaCancelada = "Nota Cancelada";
// A file the component could not write.
inline constexpr const char* ErroAoSalvar = "Erro ao salvar.";

}  // namespace NFSe
