// The form-printing dialog of outgoing invoices over a real database, driven
// headless: the keys of the range reach the real form-printing module, which
// prints each invoice's number on the text layout of its series into a
// folder queue; the title, the series without a layout, the closing after a
// failed print.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Relatorios.h"
#include "forms/faturamento/SelEmissaoNotaSaida.h"
#include "platform/base/Texto.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEmissaoNota = TDriverSemJanela;

// Series 1 on text layout 40, series 2 without a layout, 3 on graphic layout
// 41 and 4 on layout 42; invoices numbered 10, 11 and 12 (key 100 + number)
// in series 1, 13 in series 2, 40 in series 4, and 11 of another company.
class EmissaoNotaSaida : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')",
                    "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
                    " values (1, 1, 'epson lx-300', 1, 0)"});
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    const std::pair<int, const char*> Layouts[] = {{40, "N"}, {41, "S"}, {42, "N"}};
    for (const auto& [Pk, Grafico] : Layouts) Sessao.Executa(LayoutNumeroTeste(Pk, 4, "N.CODIGONOTA", Grafico));
    Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO,"
                    " SERIENOTAFISCAL, FK_CONFIGURACAOFORMULARIOS, ATIVO) values (1, 1, 1, 1, 'PAPEL', '1', 40, 'S')",
                    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO,"
                    " SERIENOTAFISCAL, ATIVO) values (2, 1, 26, 2, 'SEM LAYOUT', '2', 'S')",
                    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO,"
                    " SERIENOTAFISCAL, FK_CONFIGURACAOFORMULARIOS, ATIVO) values (3, 1, 1, 3, 'GRAFICO', '3', 41, 'S')",
                    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO,"
                    " SERIENOTAFISCAL, FK_CONFIGURACAOFORMULARIOS, ATIVO) values (4, 1, 1, 4, 'SEM FILA', '4', 42, 'S')"});
    for (int Numero : {10, 11, 12}) Nota(100 + Numero, 1, 1, Numero);
    Nota(113, 1, 2, 13);
    Nota(140, 1, 4, 40);
    Nota(211, 2, 1, 11);
  }

  void Nota(int Pk, int Empresa, int Serie, int Numero) {
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES,"
                    " NOMECLIENTE, DATAEMISSAO, NOTAEMITIDA) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Empresa) + ", " + std::to_string(Serie) + ", " +
                    std::to_string(Numero) + ", 10, 'MARIA', '2026-03-15', 'N')"});
  }

  // The numbers of the invoices of the next job printed, in order; empty when no job came.
  std::string Impressos() {
    const std::string T = Amb.Filas.Trabalho(FTrabalhos + 1);
    if (!T.empty()) ++FTrabalhos;
    return NumerosImpressosTeste(T);
  }

  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverEmissaoNota::Clica(*Caixa.Edit());
    Caixa.SelecionaTexto();
    DriverEmissaoNota::Digita(Texto);
    DriverEmissaoNota::Pressiona(Teclas::VK_TAB);
  }

  // The dialog opened on the series and keys, Acao run on it; whether it
  // had closed itself by then.
  bool NoDialogo(int Serie, int Inicial, int Final, std::function<void(TSelEmissaoNotaSaida&)> Acao) {
    bool Fechou = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TSelEmissaoNotaSaida&>(Form);
      EXPECT_EQ(D.Caption(), "Impressão Nota Saida");
      Acao(D);
      Fechou = D.ModalResult() == mrOk;
      if (!Fechou) DriverEmissaoNota::Clica(*D.BtnCancela);
    });
    AbreSelEmissaoNotaSaida(nullptr, Serie, Inicial, Final);
    return Fechou;
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int FTrabalhos = 0;
};

}  // namespace

// Opened on keys, the range is shown with the focus on "&Imprime"; opened
// without, it is empty and the numbers typed are printed in number order,
// another company's and another series' left out; the title takes the one
// number or the first and the last; the dialog closes after printing.
TEST_F(EmissaoNotaSaida, FaixaETitulo) {
  const struct {
    int Inicial, Final;
    const char *Impressos, *Titulo;
  } Casos[] = {
      {110, 110, "10", "Nota Fiscal Saida 10"},
      {110, 112, "10 11 12", "Nota Fiscal Saida 10 a 12"},
      {0, 0, "11 12", "Nota Fiscal Saida 11 a 12"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Impressos);
    std::string Titulo;
    const bool Fechou = NoDialogo(1, C.Inicial, C.Final, [&](TSelEmissaoNotaSaida& D) {
      EXPECT_EQ(Utf8::Apara(D.DbLCBSerieNota->LeText()), "1");
      EXPECT_TRUE(D.CBEmiteSequencia->Checked());
      EXPECT_FALSE(D.CBEmiteSequencia->Enabled());
      EXPECT_FALSE(D.CBFormularioGrafico->Checked());
      EXPECT_FALSE(D.CBFormularioGrafico->Enabled());
      if (C.Inicial) {
        EXPECT_EQ(D.ActiveControl(), D.BtnImprime);
        EXPECT_EQ(D.ECNotaInicial->Text(), "MARIA");
      } else {
        EXPECT_EQ(Utf8::Apara(D.DbLCBNotaInicial->LeText()), "");
        EXPECT_EQ(Utf8::Apara(D.DbLCBNotaFinal->LeText()), "");
        Digita(*D.DbLCBNotaInicial, "11");
        Digita(*D.DbLCBNotaFinal, "12");
      }
      Titulo = D.Titulo();
      Amb.Configura();
      DriverEmissaoNota::Clica(*D.BtnImprime);
    });
    EXPECT_TRUE(Fechou);
    EXPECT_EQ(Impressos(), C.Impressos);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

// A series without a layout is refused with the three lines and cleared,
// on opening and when typed; a graphic layout ticks "Formulário Gráfico".
TEST_F(EmissaoNotaSaida, SerieSemFormulario) {
  const std::string Recusa =
      "Configuracao de formulário de\rNota Fiscal de Saída não definida\rpara esta Série de Nota.";
  NoDialogo(2, 113, 113, [&](TSelEmissaoNotaSaida& D) {
    EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{Recusa});
    EXPECT_EQ(Utf8::Apara(D.DbLCBSerieNota->LeText()), "");
    Digita(*D.DbLCBSerieNota, "3");
    EXPECT_TRUE(D.CBFormularioGrafico->Checked());
    Digita(*D.DbLCBSerieNota, "2");
    EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{Recusa, Recusa}));
    EXPECT_EQ(Utf8::Apara(D.DbLCBSerieNota->LeText()), "");
    EXPECT_FALSE(D.CBFormularioGrafico->Checked());
  });
  EXPECT_EQ(Impressos(), "");
}

// A print the queue cannot take (its folder missing) shows its reason and
// the dialog still closes.
TEST_F(EmissaoNotaSaida, FechaAposFalha) {
  const bool Fechou = NoDialogo(4, 140, 140, [&](TSelEmissaoNotaSaida& D) {
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", "/nao/existe/fila|EPSON LX-300");
    DriverEmissaoNota::Clica(*D.BtnImprime);
  });
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Impressos(), "");
  ASSERT_EQ(Amb.Mensagens().size(), 1u);
  EXPECT_EQ(Amb.Mensagens()[0].rfind("Documento não pode ser aberto.", 0), 0u) << Amb.Mensagens()[0];
}
