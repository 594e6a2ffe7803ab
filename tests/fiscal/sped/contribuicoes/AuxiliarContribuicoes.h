#pragma once
// EFD-Contribuições block writers driven as the file component drives them:
// the output file and the buffer size given when the generation starts, the
// closing count at 0, and the lines left in the buffer appended at the end
// of the block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Codificacao.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"
#include "tests/fiscal/sped/ConfereTextoSPED.h"
#include "tests/fiscal/sped/contribuicoes/LeiauteContribuicoes.h"

class TGeracaoBloco {
public:
  explicit TGeracaoBloco(TVEZuSPED& Bloco, int LinhasBuffer = 1000) : FBloco(Bloco) {
    static int Sequencia = 0;
    FArquivo = testing::TempDir() + "efd_contrib_" + std::to_string(getpid()) + "_" +
               std::to_string(++Sequencia) + ".txt";
    std::remove(FArquivo.c_str());
    ConfiguraComoComponente(Bloco);
    Bloco.AtribuiNomeArquivo(FArquivo);
    Bloco.AtribuiLinhasBuffer(LinhasBuffer);
    Bloco.OnError = [this](const std::string& Mensagem) { Mensagens.push_back(Mensagem); };
  }
  ~TGeracaoBloco() { std::remove(FArquivo.c_str()); }

  // What the file holds once the block is done.
  std::string Texto() {
    FBloco.GravaBuffer();
    FBloco.LimpaLinhas();
    return LeBytes(FArquivo);
  }
  // The lines of the file in UTF-8, without their CR LF.
  std::vector<std::string> Linhas() {
    std::vector<std::string> Resultado;
    const std::string Conteudo = Windows1252ParaUtf8(Texto());
    for (size_t Inicio = 0, Fim; (Fim = Conteudo.find("\r\n", Inicio)) != std::string::npos;
         Inicio = Fim + 2)
      Resultado.push_back(Conteudo.substr(Inicio, Fim - Inicio));
    return Resultado;
  }
  const std::string& Arquivo() const { return FArquivo; }

  std::vector<std::string> Mensagens;  // what the checks reported

private:
  TVEZuSPED& FBloco;
  std::string FArquivo;
};

// The faults the independent check finds in the lines (versao: COD_VER's number).
inline std::vector<std::string> ConfereLinhas(const std::vector<std::string>& Linhas,
                                              int Versao = 6) {
  return ConfereTextoSPED(JuntaLinhas(Linhas), LeiauteContribuicoes(), {Versao, "", 0, 0});
}
