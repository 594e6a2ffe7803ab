// The quotations' print dialog over the real form-printing module: a range
// of the company's quotations in number order (another company's number and
// a missing one skipped), named after its ends or after one alone; a range
// the wrong way round prints nothing; the quotation the form opens it with
// is both ends; a list of keys printed in its order; no e-mail offered.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Relatorios.h"
#include "forms/compras/SelEmissaoCotacao.h"
#include "platform/base/Texto.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEmissaoCotacao = TDriverSemJanela;

// Quotations numbered 10, 11, 13, 14, 15 and 57 (key 100 + number) of
// company 1 and 12 of company 2; a text layout of the quotations' purpose.
class EmissaoCotacao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
                    " values (1, 1, 'epson lx-300', 1, 0)",
                    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (1112, 2, 12)"});
    for (int Numero : {10, 11, 13, 14, 15, 57})
      Sessao.Executa({"insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (" + std::to_string(100 + Numero) +
                      ", 1, " + std::to_string(Numero) + ")"});
    Sessao.Executa(LayoutNumeroTeste(70, 7, "C.CODIGO"));
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
  }
  std::string Impressos() {
    const std::string T = Amb.Filas.Trabalho(FTrabalhos + 1);
    if (!T.empty()) ++FTrabalhos;
    return NumerosImpressosTeste(T);
  }
  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverEmissaoCotacao::Clica(*Caixa.Edit());
    DriverEmissaoCotacao::Digita(Texto);
    DriverEmissaoCotacao::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int FTrabalhos = 0;
};

}  // namespace

TEST_F(EmissaoCotacao, FaixaListaETitulo) {
  const struct {
    int Pk;
    const char *Lista, *Inicial, *Final, *Impressos, *Titulo;
  } Casos[] = {
      {0, "", "12", "16", "", ""},
      {0, "", "13", "15", "13 14 15", "Cotacao 13 a 15"},
      {0, "", "13", "13", "13", "Cotacao 13"},
      {0, "", "15", "13", "", "Cotacao 15 a 13"},
      {157, "", nullptr, nullptr, "57", "Cotacao 57"},
      {0, "114;110", nullptr, nullptr, "14 10", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Impressos) + "/" + C.Titulo);
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& D = dynamic_cast<TSelEmissaoCotacao&>(Form);
      EXPECT_EQ(D.Caption(), "Emissão de Cotação");
      EXPECT_FALSE(D.BtnEMail->Visible());
      EXPECT_EQ(Utf8::Apara(D.DbLCBConfiguracao->LeText()), "70");
      EXPECT_EQ(D.DbLCBCodigoInicial->Edit()->Enabled(), *C.Lista == 0);
      if (C.Inicial) {
        Digita(*D.DbLCBCodigoInicial, C.Inicial);
        Digita(*D.DbLCBCodigoFinal, C.Final);
      }
      if (*C.Impressos) Amb.Configura();
      DriverEmissaoCotacao::Clica(*D.BtnImprime);
      if (*C.Titulo) {
        EXPECT_EQ(D.Titulo(), C.Titulo);
      }
      DriverEmissaoCotacao::Clica(*D.BtnSair);
    });
    AbreSelEmissaoCotacao(nullptr, C.Pk, C.Lista);
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(Impressos(), C.Impressos);
  }
}
