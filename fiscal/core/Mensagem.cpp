/*
 * Writes the root and environment of requests and reads typed answer fields, with all state kept
 * in the TGerador or TLeitor passed in.
 */
#include "fiscal/core/Mensagem.h"

#include <exception>

#include "platform/base/Log.h"

void AbreRaiz(TGerador& Gerador, std::string_view Nome, std::string_view AtributoNamespace,
              std::string_view Versao) {
  // The attributes travel inside the group name and are not escaped here, so AtributoNamespace
  // must arrive as a complete attribute with its quotes.
  Gerador.GravaGrupo(std::string(Nome) + " " + std::string(AtributoNamespace) + " versao=\"" +
                     std::string(Versao) + "\"");
}

void GravaAmbiente(TGerador& Gerador, std::string_view Id, TdfTipoAmbiente Ambiente) {
  Gerador.GravaCampo(ctTexto, Id, "tpAmb", 1, 1, 1, ConverteTipoAmbienteEmTexto(Ambiente),
                     "Identificação do Ambiente");
}

std::string LeTexto(TLeitor& Leitor, std::string_view Tag) {
  return Leitor.LeCampo(ctTexto, Tag).Texto();
}

int32_t LeInteiro(TLeitor& Leitor, std::string_view Tag) {
  return static_cast<int32_t>(Leitor.LeCampo(ctInteiro, Tag).Inteiro());
}

TDateTime LeDataHora(TLeitor& Leitor, std::string_view Tag) {
  return Leitor.LeCampo(ctDataHora, Tag).DataHora();
}

TdfTipoAmbiente LeAmbiente(TLeitor& Leitor) {
  bool Ok;
  return ConverteTextoEmTipoAmbiente(Ok, LeTexto(Leitor, "tpAmb"));
}

bool LeSemExcecao(std::string_view Raiz, const std::function<bool()>& Leitura) {
  try {
    // Only what derives from std::exception turns into false; fields that Leitura filled before
    // raising keep their values.
    return Leitura();
  } catch (const std::exception& E) {
    RegistraLog("Resposta " + std::string(Raiz) + " ilegível: " + E.what());
    return false;
  }
}
