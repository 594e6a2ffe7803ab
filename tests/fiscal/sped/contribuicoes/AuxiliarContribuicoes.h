#pragma once
// EFD-Contribuições block writers driven as the file component drives them:
// the output file and the buffer size given when the generation starts, the
// closing count at 0, and the lines left in the buffer appended at the end
// of the block. Also a taxpayer and an accountant whose checks pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/Bloco_0.h"
#include "platform/base/Codificacao.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"
#include "tests/fiscal/sped/ConfereTextoSPED.h"
#include "tests/fiscal/sped/contribuicoes/LeiauteContribuicoes.h"

// What a sound text gets.
inline const std::vector<std::string> SemMensagens;

// Register 0000 of a taxpayer whose every check passes, but for its period.
inline void PreencheEntidade(SPEDPisCofins::TRegistro0000& R, SPEDPisCofins::TVEZuCodVer Versao,
                             const std::string& Nome) {
  R.COD_VER = Versao;
  R.IND_SIT_ESP = SPEDPisCofins::seNenhuma;
  R.NOME = Nome;
  R.CNPJ = "11222333000181";
  R.UF = "SP";
  R.COD_MUN = 3550308;
  R.IND_ATIV = SPEDPisCofins::atComercio;
}

// Register 0100 of an accountant whose every check passes.
inline void PreencheContador(SPEDPisCofins::TRegistro0100& R) {
  R.NOME = "Contador";
  R.CPF = "11144477735";
  R.CRC = "1SP123456";
  R.CEP = "1310100";
  R.END = "Av Paulista";
  R.NUM = "1000";
  R.BAIRRO = "Bela Vista";
  R.FONE = "1133334444";
  R.EMAIL = "c@x.com";
  R.COD_MUN = 3550308;
}

// The lines of a file's bytes in UTF-8, without their CR LF.
inline std::vector<std::string> LinhasDoTexto(const std::string& Bytes) {
  std::vector<std::string> Resultado;
  const std::string Conteudo = Windows1252ParaUtf8(Bytes);
  for (size_t Inicio = 0, Fim; (Fim = Conteudo.find("\r\n", Inicio)) != std::string::npos;
       Inicio = Fim + 2)
    Resultado.push_back(Conteudo.substr(Inicio, Fim - Inicio));
  return Resultado;
}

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
  std::vector<std::string> Linhas() { return LinhasDoTexto(Texto()); }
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
