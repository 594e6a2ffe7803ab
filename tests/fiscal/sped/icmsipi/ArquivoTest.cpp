// A whole file built from the block writers, with block 9's entries added
// the way the file component adds them, checked by the independent check.
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "fiscal/sped/icmsipi/Bloco_1.h"
#include "fiscal/sped/icmsipi/Bloco_9.h"
#include "fiscal/sped/icmsipi/Bloco_B.h"
#include "fiscal/sped/icmsipi/Bloco_D.h"
#include "fiscal/sped/icmsipi/Bloco_E.h"
#include "fiscal/sped/icmsipi/Bloco_G.h"
#include "fiscal/sped/icmsipi/Bloco_H.h"
#include "tests/fiscal/sped/icmsipi/AuxiliarICMSIPI.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

using namespace SPEDFiscal;

namespace {

std::string Cp1252ParaUtf8(const std::string& Bytes) {
  iconv_t Conversor = iconv_open("UTF-8", "CP1252");
  std::string Saida(Bytes.size() * 3, '\0');
  char* Entrada = const_cast<char*>(Bytes.data());
  size_t Resta = Bytes.size(), Livre = Saida.size();
  char* Destino = Saida.data();
  const size_t Resultado = iconv(Conversor, &Entrada, &Resta, &Destino, &Livre);
  iconv_close(Conversor);
  EXPECT_NE(Resultado, static_cast<size_t>(-1));
  Saida.resize(Saida.size() - Livre);
  return Saida;
}

class TArquivo {
public:
  TArquivo(const std::string& NomeArquivo, TDateTime Inicio, TDateTime Fim)
      : FNomeArquivo(NomeArquivo), FInicio(Inicio), FFim(Fim) {}

  // Writes one block through its writer, adds its 9900 entries and appends
  // it to the file.
  template <class TBloco>
  void Bloco(TBloco& B, const char* Abertura, void (TBloco::*EscreveAbertura)(),
             const char* Encerramento, void (TBloco::*EscreveEncerramento)()) {
    ConfiguraBloco(B, FInicio, FFim);
    (B.*EscreveAbertura)();
    (B.*EscreveEncerramento)();
    Entrada(Abertura, 1);
    for (const std::string& Registro : B.Contadores().Registros())
      if (B.Contadores().Valor(Registro) > 0) Entrada(Registro, B.Contadores().Valor(Registro));
    Entrada(Encerramento, 1);
    Grava(B);
  }
  void Entrada(const std::string& Registro, int64_t Quantidade) {
    TRegistro9900& R = FBloco9.PegaRegistro9900().New();
    R.REG_BLC = Registro;
    R.QTD_REG_BLC = Quantidade;
  }
  void Fecha(int64_t LinhasDosBlocos) {
    ConfiguraComoComponente(FBloco9);
    Entrada("9001", 1);
    Entrada("9900", static_cast<int64_t>(FBloco9.PegaRegistro9900().Count()) + 1 + 2);
    Entrada("9990", 1);
    Entrada("9999", 1);
    FBloco9.WriteRegistro9001();
    FBloco9.WriteRegistros9900();
    FBloco9.WriteRegistro9990();
    FBloco9.PegaRegistro9999().QTD_LIN = LinhasDosBlocos + FBloco9.PegaRegistro9990().QTD_LIN_9;
    FBloco9.WriteRegistro9999();
    Grava(FBloco9);
  }

private:
  void Grava(TVEZuSPED& B) {
    B.AtribuiNomeArquivo(FNomeArquivo);
    B.AtribuiLinhasBuffer(1000);
    B.GravaBuffer();
  }

  std::string FNomeArquivo;
  TDateTime FInicio, FFim;
  TBloco_9 FBloco9;
};

}  // namespace

TEST(ArquivoICMSIPI, ArquivoCompletoConfereEEmWindows1252) {
  const std::string Caminho = testing::TempDir() + "efd_" + std::to_string(getpid()) + ".txt";
  std::remove(Caminho.c_str());
  const TDateTime Inicio = EncodeDate(2020, 1, 1), Fim = EncodeDate(2020, 1, 31);
  TArquivo Arquivo(Caminho, Inicio, Fim);

  TBloco_0 B0;
  PreparaEntidade(B0, Inicio, Fim, vlVersao014);
  B0.PegaRegistro0000().NOME = "Indústria Teste";
  B0.PegaRegistro0000().IND_ATIV = atIndustrial;
  B0.PegaRegistro0001().IND_MOV = imComDados;
  B0.PegaRegistro0002().CLAS_ESTAB_IND = "05";
  B0.PegaRegistro0100().NOME = "Contador";
  TRegistro0150& Participante = B0.CriaRegistro0150();
  Participante.COD_PART = "P1";
  Participante.NOME = "Comércio Ação Ltda";
  Participante.COD_PAIS = "1058";
  Participante.COD_MUN = 3550308;
  B0.CriaRegistro0200().COD_ITEM = "A1";
  B0.CriaRegistro0220().UNID_CONV = "CX";
  B0.CriaRegistro0220().UNID_CONV = "PC";
  B0.WriteRegistro0000();
  Arquivo.Entrada("0000", 1);
  Arquivo.Entrada("0002", 1);
  Arquivo.Entrada("0100", 1);
  Arquivo.Bloco(B0, "0001", &TBloco_0::WriteRegistro0001, "0990", &TBloco_0::WriteRegistro0990);

  TBloco_B BB;
  BB.Bloco_0 = &B0;
  Arquivo.Bloco(BB, "B001", &TBloco_B::WriteRegistroB001, "B990", &TBloco_B::WriteRegistroB990);

  TBloco_D BD;
  Arquivo.Bloco(BD, "D001", &TBloco_D::WriteRegistroD001, "D990", &TBloco_D::WriteRegistroD990);

  TBloco_E BE;
  BE.Bloco_0 = &B0;
  BE.PegaRegistroE001().IND_MOV = imComDados;
  BE.CriaRegistroE100();
  BE.CriaRegistroE116();
  BE.CriaRegistroE200();
  BE.CriaRegistroE210();
  BE.CriaRegistroE250();
  BE.CriaRegistroE250();
  BE.CriaRegistroE300();
  BE.CriaRegistroE310();
  BE.CriaRegistroE500();
  BE.CriaRegistroE510();
  BE.CriaRegistroE520();
  Arquivo.Bloco(BE, "E001", &TBloco_E::WriteRegistroE001, "E990", &TBloco_E::WriteRegistroE990);

  TBloco_G BG;
  Arquivo.Bloco(BG, "G001", &TBloco_G::WriteRegistroG001, "G990", &TBloco_G::WriteRegistroG990);

  TBloco_H BH;
  BH.Bloco_0 = &B0;
  BH.PegaRegistroH001().IND_MOV = imComDados;
  BH.CriaRegistroH005();
  BH.CriaRegistroH010();
  BH.CriaRegistroH005();
  Arquivo.Bloco(BH, "H001", &TBloco_H::WriteRegistroH001, "H990", &TBloco_H::WriteRegistroH990);

  TBloco_1 B1;
  B1.Bloco_0 = &B0;
  B1.PegaRegistro1001().IND_MOV = imComDados;
  B1.CriaRegistro1010();
  Arquivo.Bloco(B1, "1001", &TBloco_1::WriteRegistro1001, "1990", &TBloco_1::WriteRegistro1990);

  Arquivo.Fecha(B0.PegaRegistro0990().QTD_LIN_0 + BB.PegaRegistroB990().QTD_LIN_B +
                BD.PegaRegistroD990().QTD_LIN_D + BE.PegaRegistroE990().QTD_LIN_E +
                BG.PegaRegistroG990().QTD_LIN_G + BH.PegaRegistroH990().QTD_LIN_H +
                B1.PegaRegistro1990().QTD_LIN_1);

  const std::string Bytes = LeBytes(Caminho);
  EXPECT_EQ(ConfereTextoSPED(Bytes, LeiauteICMSIPI(), {14, "A", Inicio, Fim}),
            std::vector<std::string>{});
  EXPECT_TRUE(Bytes.starts_with("|0000|014|"));  // no byte-order mark
  EXPECT_NE(Bytes.find("|0002|05|"), std::string::npos);
  EXPECT_NE(Bytes.find("|0150|P1|Com\xE9rcio A\xE7\xE3o Ltda|1058|"), std::string::npos);
  EXPECT_NE(Bytes.find("Ind\xFAstria"), std::string::npos);
  EXPECT_EQ(Bytes.find("\xC3"), std::string::npos);  // no UTF-8 left
  const std::string Texto = Cp1252ParaUtf8(Bytes);
  EXPECT_NE(Texto.find("|Comércio Ação Ltda|"), std::string::npos);
  const auto Linhas = std::count(Texto.begin(), Texto.end(), '\n');
  EXPECT_TRUE(Texto.ends_with("|9999|" + std::to_string(Linhas) + "|\r\n"));
  std::remove(Caminho.c_str());
}

TEST(ArquivoICMSIPI, CaractereForaDaPaginaSaiComoInterrogacao) {
  const std::string Caminho =
      testing::TempDir() + "efd_pagina_" + std::to_string(getpid()) + ".txt";
  std::remove(Caminho.c_str());
  TBloco_0 B;
  ConfiguraComoComponente(B);
  B.AtribuiNomeArquivo(Caminho);
  B.AdicionaLinha(B.CampoTexto("0190") + B.CampoTexto("m³") + B.CampoTexto("Ω €"));
  B.GravaBuffer();
  EXPECT_EQ(LeBytes(Caminho), "|0190|m\xB3|? \x80|\r\n");
  std::remove(Caminho.c_str());
}
