// The invoices of a receipt at the cash register printed after it is
// written, over the real form-printing module: with EmiteNotaSaidaNaGravacao
// "S" both invoices of the two orders print on the series' text layout with
// the numbers the database gave them; with "N" nothing prints; a print that
// fails leaves the receipt written and the form back in the selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Ferramentas.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 with batch 90 open by the administrator; series 61 giving 51 to
// its next invoice, on text layout 40; orders 41 (60.00) and 42 (40.00) of
// customer 8 on operation 901, each with one item of product 901.
class LancamentoCaixaImpressao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(LayoutNumeroTeste(40, 4, "N.CODIGONOTA"));
    Sessao.Executa({
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL,"
        " ULTIMONUMERO, ATIVO) values (61, 1, 61, 'SERIE 61', 40, 'S', 51, 'S')",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA, EMITENOTASAIDANAGRAVACAO,"
        " USACONFIRMACAOENTREGA) values (1, 1, 7, 'S', 'N') matching (FK_EMPRESAS)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'CLIENTE DO CAIXA', 'S')",
        "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (901, 1, 901, 'VENDA', 'S')",
        "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (901, 'S')",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (901, 'UN')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (901, 'P901', 'PRODUTO', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (901, 901, 'P901')",
    });
    for (const auto& [Pk, Numero, Total] : {std::tuple{141, 41, "60"}, std::tuple{142, 42, "40"}}) {
      const std::string P = std::to_string(Pk);
      Sessao.Executa(
          {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
           " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR) values (" +
               P + ", 1, 8, 901, " + std::to_string(Numero) + ", 2, 'N', " + Total + ", " + Total + ", 0)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
           " FK_UNIDADEMEDIDA, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
           " DESCONTOPROPORCIONAL) values (" + P + "1, " + P + ", 1, 901, 901, 901, 'PRODUTO', 1, " + Total + ", " +
               Total + ", " + Total + ", 0)"});
    }
    RecarregaConfiguracaoLoja();
    Fila("fila");
    GravaCaixaSelecionado(1);
    GravaIniInteiro("Client", "SerieNota", 61);
  }
  void TearDown() override {
    GravaCaixaSelecionado(0);
    GravaIniInteiro("Client", "SerieNota", 0);
  }
  // The text printer's queue: a folder of the test's, or one that does not exist.
  void Fila(const char* Pasta) {
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto",
                                                           Amb.Filas / (std::string(Pasta) + "|EPSON LX-300"));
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
  static void Clica(TCustomForm& F, const char* Nome) {
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, Nome));
  }
  // Orders 41 and 42 marked on the picker, received by 100.00 in money and
  // confirmed (the wait window run at once, the print set-up confirmed when
  // it comes); Depois runs on the form after it.
  void RecebeEConfirma(bool Imprime, const std::function<void(TLancamentoCaixa&)>& Depois) {
    Amb.Driver.QuandoAbrir([this, Imprime, Depois](TCustomForm& F) {
      Amb.Driver.QuandoAbrir([](TCustomForm&) {
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
        TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
        TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
      });
      TDriverSemJanela::Clica(
          *dynamic_cast<TKvDbLookupComboBox&>(*TDriverSemJanela::Procura<TControl>(F, "DbLCBPedidos")).BtnAdicional());
      Clica(F, "BtnRecebimento");
      Clica(F, "BtnInclueRecebimento");
      Digita(F, "DbLCBTipoRecebimento", "1");
      Digita(F, "DbENValorRecebidoGrande", "100");
      Clica(F, "BtnGravaRecebimento");
      Amb.Driver.QuandoAbrir(
          [](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      if (Imprime) Amb.Configura();
      Clica(F, "BtnConfirma");
      Depois(dynamic_cast<TLancamentoCaixa&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  }
  std::string Gravados() {
    return Sessao.Valor("select coalesce((select list(CODIGONOTA, ' ') from NOTAFISCALSAIDA), '') || ' / ' ||"
                        " (select count(*) from TITULOPAGARRECEBER) || ' / ' ||"
                        " (select count(*) from MOVIMENTOCAIXA) from RDB$DATABASE");
  }
  static bool NaSelecao(TLancamentoCaixa& F) {
    return !TDriverSemJanela::Procura<TControl>(F, "BtnConfirma")->Enabled() && F.cdsPedidosVenda.IsEmpty();
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(LancamentoCaixaImpressao, AsDuasNotasImpressasComOsNumerosDoBanco) {
  bool Selecao = false;
  RecebeEConfirma(true, [&](TLancamentoCaixa& F) { Selecao = NaSelecao(F); });
  EXPECT_TRUE(Selecao);
  EXPECT_EQ(Gravados(), "51 52 / 2 / 2");
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "51 52");
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{});
}

TEST_F(LancamentoCaixaImpressao, SemImpressaoNaGravacaoNadaEImpresso) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EMITENOTASAIDANAGRAVACAO = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  RecebeEConfirma(false, [](TLancamentoCaixa&) {});
  EXPECT_EQ(Gravados(), "51 52 / 2 / 2");
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

// The printer's queue missing: the failure is told, the receipt stays
// written once and the form is back in the selection with nothing to confirm.
TEST_F(LancamentoCaixaImpressao, FalhaNaImpressaoAvisadaComORecebimentoGravado) {
  Fila("ausente");
  bool Selecao = false;
  RecebeEConfirma(true, [&](TLancamentoCaixa& F) { Selecao = NaSelecao(F); });
  EXPECT_TRUE(Selecao);
  EXPECT_EQ(Gravados(), "51 52 / 2 / 2");
  ASSERT_EQ(Amb.Mensagens().size(), 1u);
  EXPECT_EQ(Amb.Mensagens()[0].rfind("Recebimento concluído, mas a impressão da Nota Fiscal não foi realizada: ", 0), 0u);
}

// With the delivery later ("Sim") no invoice is made: nothing prints.
TEST_F(LancamentoCaixaImpressao, SemNotasNadaEImpresso) {
  Sessao.Executa({"update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  Amb.Roteiro.Responde("Sim");
  RecebeEConfirma(false, [](TLancamentoCaixa&) {});
  EXPECT_EQ(Gravados(), " / 2 / 2");
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

}  // namespace
