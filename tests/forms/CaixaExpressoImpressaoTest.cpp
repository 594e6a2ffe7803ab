// The counter sale printed on saving, over the real form-printing module: with
// EmiteNotaSaidaNaGravacao "S" the stored sale's invoice is printed on its
// series' text layout into a folder queue with the number the database gave
// it, or on a graphic layout into a PDF whose page is read back; with "N"
// nothing is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Ferramentas.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/comum/Rotinas.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutGraficoNotaTeste.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/OperacaoCaixaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 with batch 90 open by the administrator; series 61 numbered from
// 700 on text layout 40; product P02 at 2.50.
class CaixaExpressoImpressao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(LayoutNumeroTeste(40, 4, "N.CODIGONOTA"));
    Sessao.Executa(OperacaoVendaCaixaTeste());
    Sessao.Executa({
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA) values (1, 1, 'epson lx-300', 1, 0)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ULTIMONUMERO)"
        " values (61, 1, 61, 40, 'S', 700)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSUMIDOR', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA, FK_CLIENTEDEFAULTVENDA,"
        " FK_TIPOCALCULOICMSDEFAULT, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES, EMITENOTASAIDANAGRAVACAO,"
        " FK_OPNOTAFISCALORCAMENTO) values (1, 1, 7, 10, 4, 2, 2, 'S', 20) matching (FK_EMPRESAS)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
        " values (2, 1, 1, 'S', 'P02', 'PORCA')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (20, 2, 'P02', 'PORCA', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 2, 30, 2.50)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
    });
    RecarregaConfiguracaoLoja();
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    GravaCaixaSelecionado(1);
    GravaIniInteiro("Client", "SerieNota", 61);
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void TearDown() override {
    GravaCaixaSelecionado(0);
    GravaIniInteiro("Client", "SerieNota", 0);
  }
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(F, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    TWinControl* Edit = C;
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  // A sale of the products typed paid with 10.00, confirmed with its wait
  // windows (Esperas of them) run at once and the print set-up (when it
  // comes) confirmed, into the file Pdf when one is named.
  void VendeEConfirma(bool Imprime, std::vector<std::string> Produtos = {"P02"}, int Esperas = 1,
                      const std::string& Pdf = {}) {
    Amb.Driver.QuandoAbrir([this, Imprime, Produtos, Esperas, Pdf](TCustomForm& F) {
      for (const std::string& Produto : Produtos) Digita(F, "DBLCBCodProduto", Produto);
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      Digita(F, "ENValorPago", "10,00");
      for (int I = 0; I < Esperas; ++I)
        Amb.Driver.QuandoAbrir(
            [](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      if (Imprime && !Pdf.empty()) {
        Amb.Configura([](TLibConfigImpressao& Config) {
          if (!Config.CKArquivo->Checked()) TDriverSemJanela::Clica(*Config.CKArquivo);
          if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
        });
        Amb.SalvaComo(Pdf);
        // The graphic print's own wait window.
        Amb.Driver.QuandoAbrir(
            [](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      } else if (Imprime) {
        Amb.Configura();
      }
      TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnConfirma"));
      Amb.Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
};

TEST_F(CaixaExpressoImpressao, NotaImpressaNaGravacaoComONumeroDoBanco) {
  VendeEConfirma(true);
  EXPECT_EQ(Sessao.Valor("select CODIGONOTA || ' ' || TOTALNOTASAIDA from NOTAFISCALSAIDA"), "700 2.50");
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "700");
}

// On a graphic layout the stored sale prints into a PDF of one page: the
// number the database gave it, each item with its quantity and total, and
// the sale's totals.
TEST_F(CaixaExpressoImpressao, NotaImpressaEmPdfComNumeroItensETotais) {
  Sessao.Executa(LayoutGraficoNotaTeste(50, 1, 61));
  Sessao.Executa({
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
      " values (3, 1, 1, 'S', 'P03', 'ARRUELA')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
      " values (30, 3, 'P03', 'ARRUELA', 'S')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 3, 30, 1.25)",
  });
  const std::string Pdf = Pasta / "Venda.pdf";
  VendeEConfirma(true, {"P02", "P03", "P02"}, 1, Pdf);
  EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{PerguntaCancelaOperacao}));
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(InfoPdf(Pdf).at("Pages"), "1");
  EXPECT_EQ(LinhasPaginaPdf(Pdf, 1),
            (std::vector<std::string>{"NOTA 700", "MERCADORIAS 6,25", "TOTAL 6,25", "P02 PORCA 1,00 2,50",
                                      "P03 ARRUELA 1,00 1,25", "P02 PORCA 1,00 2,50"}));
}

TEST_F(CaixaExpressoImpressao, SemImpressaoNaGravacaoNadaEImpresso) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EMITENOTASAIDANAGRAVACAO = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  VendeEConfirma(false);
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

// A pre-numbered form of two item lines: the sale of three items is stored
// as invoice 700, split after its second item into invoice 701, and both
// are printed, each with its items' totals.
TEST_F(CaixaExpressoImpressao, FormularioPreNumeradoDesmembraEImprimeAsNotas) {
  Sessao.Executa({
      "update CONFIGURACAOFORMULARIOS set NFSPRENUMERADA = 'S' where PK = 40",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
      " QUANTIDADELINHAS) values (400, 40, 2, 20, 21, 2)",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS, LINHA,"
      " COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS, DECIMAIS,"
      " SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO) values (403, 400,"
      " (select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on T.PK = D.FK_TABELASDISPONIVEIS"
      " where T.FK_FINALIDADEFORMULARIO = 4 and D.NOMEINTERNO = 'I.CODIGOPRODUTO'),"
      " 1, 2, 6, 'N', 'N', 'N', 'N', 'N', 0, 0, 'N', 1, 1, 1)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
      " values (3, 1, 1, 'S', 'P03', 'ARRUELA')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
      " values (30, 3, 'P03', 'ARRUELA', 'S')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 3, 30, 1.25)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
      " values (4, 1, 1, 'S', 'P04', 'REBITE')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
      " values (40, 4, 'P04', 'REBITE', 'S')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (4, 4, 30, 3.33)",
  });
  // The save's wait window and the split's.
  VendeEConfirma(true, {"P02", "P03", "P04"}, 2);
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, I.CODIGOPRODUTO, I.VALORTOTAL from NOTAFISCALSAIDA N"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK order by N.CODIGONOTA, I.CODITEM"),
            (TLinhas{{"700", "P02", "2.50"}, {"700", "P03", "1.25"}, {"701", "P04", "3.33"}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, TOTALMERCADORIAS, TOTALNOTASAIDA from NOTAFISCALSAIDA order by CODIGONOTA"),
            (TLinhas{{"700", "3.75", "3.75"}, {"701", "3.33", "3.33"}}));
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "700 701");
}

}  // namespace
