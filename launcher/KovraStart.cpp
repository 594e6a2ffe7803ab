/*
 * Splits the run by its first argument: one that begins with "--" goes to the publisher's tools,
 * which answer on the console, and anything else is handed to CarregaSistema as the program to
 * update and start. The tools return before the window renderer is built.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "launcher/AssinaturaVersao.h"
#include "launcher/NovaVersao.h"
#include "launcher/UCarrega.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/qt/RenderizadorQt.h"

namespace {

// The publisher's tools: a key pair, and the signature of a release.
int Publica(const std::vector<std::string>& Argumentos) {
  // The caller has made sure there is a first argument. An EAtualizacao ends with exit code 1,
  // wrong usage with 2.
  try {
    if (Argumentos[0] == "--gera-chave" && Argumentos.size() == 2) {
      const std::string ChavePublica = GeraChaveVersao(Argumentos[1]);
      std::cout << "ChavePublica=" << ChavePublica << "\n";
      return 0;
    }
    if (Argumentos[0] == "--assina" && Argumentos.size() == 4) {
      const std::optional<int64_t> Versao = LeNumeroVersao(Argumentos[3]);
      if (!Versao) throw EAtualizacao("A versão deve ser um número inteiro de 1 a 18 dígitos, sem zero à esquerda.");
      AssinaVersao(Argumentos[1], Argumentos[2], *Versao);
      std::cout << Argumentos[2] << ".sig\n";
      return 0;
    }
  } catch (const EAtualizacao& E) {
    std::cerr << E.what() << "\n";
    return 1;
  }
  // Also reached by a known option with the wrong number of arguments, such as --assina with two
  // instead of three.
  std::cerr << "Uso: KovraStart PROGRAMA\n"
               "     KovraStart --gera-chave ARQUIVO_DA_CHAVE_PRIVADA\n"
               "     KovraStart --assina ARQUIVO_DA_CHAVE_PRIVADA PROGRAMA VERSAO\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> Argumentos(argv + 1, argv + argc);
  if (!Argumentos.empty() && Argumentos[0].starts_with("--")) return Publica(Argumentos);
  // Its only windows: the wait window and the message boxes.
  TRenderizadorQt Renderizador(argc, argv);
  TInteracaoJanelas Janelas;
  // Without an argument, the empty name is refused there with a message.
  CarregaSistema(Argumentos.empty() ? "" : Argumentos[0]);
}
