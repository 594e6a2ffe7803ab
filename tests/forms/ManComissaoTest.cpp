// The commission forms of an order and of an invoice over a real database,
// both from one table, typed and clicked: a seller chosen builds one line per
// item (base = total less discount, the seller's 2 % plus the product's 1.5 %
// of the document's price table: 950.00 x 3.5 % = 33.25; the item without a
// price there 200.00 x 2 % = 4.00; totals 1150.00 and 37.25), saved and read
// back with database keys on the item lines; the seller's percentage 0 falls
// back to the registered one; another seller rebuilds the lines; one seller
// only when the store allows no more; a document without items; the base
// check; Esc and the question on closing; a save the database refuses keeps
// the lines; a user without the right reads nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/balcao/ManComissao.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverComissao = TDriverSemJanela;

// What the two forms differ in for the test: the form, how the document is
// picked, the seller lines' table and link, the item lines' table and link.
struct TFormComissao {
  const char* Classe;
  const char* Rotina;
  const char* SerieDigitada;  // empty: no series
  const char* Caixa;          // the document's lookup
  const char *ComItens, *SemItens;  // the documents' numbers typed
  const char *Vendedores, *Documento, *Linhas, *LigacaoLinha;
  const char* CaixaItem;
};

const TFormComissao Forms[] = {
    {"TManComissaoPedido", "AbreManComissaoPedido", "", "DbLCBPedido", "501", "502", "VENDEDORPEDIDOVENDA",
     "FK_PEDIDOVENDA", "ITENSVENDEDORPEDIDO", "FK_VENDEDORPEDIDOVENDA", "DBLCBItensPedido"},
    {"TManComissaoNota", "AbreManComissaoNota", "5", "DbLCBNF", "901", "902", "VENDEDORNOTAFISCAL",
     "FK_NOTAFISCALSAIDA", "ITENSVENDEDORNOTA", "FK_VENDEDORNOTAFISCAL", "DBLCBItensNotaFiscal"},
};

class ManComissao : public ::testing::Test {
protected:
  // Seller 7 (code 70, 2 %, adding the product's) and 8 (code 80, 4 %, not
  // adding); table 1 gives product 1 1.5 %, product 2 no price. Order 1 (501)
  // and invoice 1 (901, series 5): item 1 of product 1 (1000.00 less 50.00)
  // and item 2 of product 2 (200.00); order 2 (502) and invoice 2 (902) have
  // no items.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, VARIOSVENDEDORESNOTAPEDIDO) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'VAREJO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 'P1', 'PRODUTO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (2, 'P2', 'OUTRO', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (11, 1, 'P1.01')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (12, 2, 'P2.01')",
        "insert into PRECOVENDA (FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 10, 1.5)",
        "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (3, 3, 'FATURAMENTO')",
        "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOCOMISSAO, ATIVO,"
        " PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO) values (7, 70, 'ANA', 1, 1, 3, 'S', 2, 'S')",
        "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOCOMISSAO, ATIVO,"
        " PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO) values (8, 80, 'BETO', 1, 1, 3, 'S', 4, 'N')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_TABELAPRECO) values (1, 1, 501, 1)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_TABELAPRECO) values (2, 1, 502, 1)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " VALORTOTAL, DESCONTOPROPORCIONAL) values (1, 1, 1, 11, 'PRODUTO', 1000, 50)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " VALORTOTAL, DESCONTOPROPORCIONAL) values (2, 1, 2, 12, 'OUTRO', 200, 0)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, ATIVO) values (5, 5, 'SERIE 5', 1, 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_TABELAPRECOVENDA)"
        " values (1, 1, 5, 901, 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_TABELAPRECOVENDA)"
        " values (2, 1, 5, 902, 1)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " VALORTOTAL, DESCONTOPROPORCIONAL) values (1, 1, 1, 11, 'PRODUTO', 1000, 50)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " VALORTOTAL, DESCONTOPROPORCIONAL) values (2, 1, 2, 12, 'OUTRO', 200, 0)",
    });
    RecarregaConfiguracaoLoja();
  }

  std::unique_ptr<TManComissao> Abre(const TFormComissao& C) {
    std::unique_ptr<TManComissao> Tela(dynamic_cast<TManComissao*>(TelaDaClasse(C.Classe).Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* B = DriverComissao::Procura<TControl>(Form, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    DriverComissao::Clica(*B);
  }
  // The document typed (its series first) and "Pesquisa" clicked.
  static void Pesquisa(TManComissao& F, const TFormComissao& C, const std::string& Numero) {
    if (*C.SerieDigitada) DigitaNoForm(F, "DbLCBSerieNota", C.SerieDigitada, C.Caixa);
    DigitaNoForm(F, C.Caixa, Numero, "BtnPesquisa");
    Clica(F, "BtnPesquisa");
  }
  // A new seller line of the seller typed by code.
  static void IncluiVendedor(TManComissao& F, const std::string& Codigo) {
    Clica(F, "BtnInclueVendedores");
    DigitaNoForm(F, "DBLCBVendedor", Codigo, "DBENPercComissaoVendedor");
  }
  // The text typed over the edit's and Enter pressed, as the clerk leaves it.
  static void DigitaEConfirma(TManComissao& F, const std::string& Nome, const std::string& Texto) {
    auto& Edit = dynamic_cast<TCustomEdit&>(ControleDoForm(F, Nome));
    F.FocusControl(&Edit);
    Edit.SelectAll();
    DriverComissao::Digita(Texto);
    DriverComissao::Pressiona(Teclas::VK_RETURN);
  }
  // The current seller's item lines as "base|percentage|value" by item.
  static std::string Linhas(TManComissao& F) {
    std::string R;
    TClientDataSet& L = F.cdsItensPorVendedor;
    for (L.First(); !L.Eof(); L.Next())
      R += (R.empty() ? "" : " ") + L.FieldByName("BASECOMISSAO").AsBCD().ComEscala(2).ParaTexto() + "|" +
           L.FieldByName("PERCENTUALCOMISSAO").AsBCD().ComEscala(4).ParaTexto() + "|" +
           L.FieldByName("VALORCOMISSAO").AsBCD().ComEscala(2).ParaTexto();
    return R.empty() ? "-" : R;
  }
  static std::string Totais(TManComissao& F) {
    return F.cdsVendedores.FieldByName("BASECOMISSAO").AsBCD().ComEscala(2).ParaTexto() + "|" +
           F.cdsVendedores.FieldByName("VALORCOMISSAO").AsBCD().ComEscala(2).ParaTexto();
  }
  // The messages shown since the last Esquece.
  std::string Mensagens() {
    std::string Textos;
    for (size_t I = FLidas; I < Roteiro.Mostradas().size(); ++I) Textos += Roteiro.Mostradas()[I].Texto + "|";
    return Textos;
  }
  void Esquece() { FLidas = Roteiro.Mostradas().size(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  size_t FLidas = 0;
};

TEST_F(ManComissao, VendedorGeraLinhasQueSaoGravadasComChaves) {
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    EXPECT_TRUE(F->PSelecao->Enabled());
    EXPECT_FALSE(F->PDados->Enabled());
    Pesquisa(*F, C, C.ComItens);
    ASSERT_TRUE(F->cdsVendedores.Active());
    EXPECT_FALSE(F->PSelecao->Enabled());
    EXPECT_TRUE(F->PDados->Enabled());
    IncluiVendedor(*F, "70");
    EXPECT_EQ(Linhas(*F), "950.00|3.5000|33.25 200.00|2.0000|4.00");
    EXPECT_EQ(Totais(*F), "1150.00|37.25");
    Clica(*F, "BtnGravaVendedores");
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_TRUE(F->PSelecao->Enabled());
    EXPECT_FALSE(F->cdsVendedores.Active());
    const std::string Documento = std::string(C.Documento) + " = 1";
    EXPECT_EQ(Sessao.Valor(std::string("select FK_VENDEDOR || '|' || BASECOMISSAO || '|' || PERCENTUALCOMISSAO"
                                       " || '|' || VALORCOMISSAO from ") + C.Vendedores + " where " + Documento),
              "7|1150.00|2.0000|37.25");
    EXPECT_EQ(Sessao.Valor(std::string("select list(BASECOMISSAO || '/' || PERCENTUALCOMISSAO || '/' ||"
                                       " VALORCOMISSAO, ' ') from (select L.* from ") + C.Linhas + " L join " +
                           C.Vendedores + " V on V.PK = L." + C.LigacaoLinha + " where V." + Documento +
                           " order by L.BASECOMISSAO desc)"),
              "950.00/3.5000/33.25 200.00/2.0000/4.00");
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from ") + C.Linhas + " where PK is not null"), "2");
    // Read back equal.
    Pesquisa(*F, C, C.ComItens);
    ASSERT_EQ(F->cdsVendedores.RecordCount(), 1);
    EXPECT_EQ(F->cdsVendedores.FieldByName("NOMEVENDEDOR").AsString(), "ANA");
    EXPECT_EQ(Totais(*F), "1150.00|37.25");
    EXPECT_EQ(Linhas(*F), "950.00|3.5000|33.25 200.00|2.0000|4.00");
    Clica(*F, "BtnCancela");
  }
}

TEST_F(ManComissao, PercentualEOutroVendedorRefazemAsLinhas) {
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C, C.ComItens);
    IncluiVendedor(*F, "70");
    // 5 % on the line, plus the product's: 950.00 x 6.5 % = 61.75; 200.00 x 5 % = 10.00.
    DigitaNoForm(*F, "DBENPercComissaoVendedor", "5", "DBLCBVendedor");
    EXPECT_EQ(Linhas(*F), "950.00|6.5000|61.75 200.00|5.0000|10.00");
    EXPECT_EQ(Totais(*F), "1150.00|71.75");
    // 0: the registered 2 % again.
    DigitaNoForm(*F, "DBENPercComissaoVendedor", "0", "DBLCBVendedor");
    EXPECT_EQ(Linhas(*F), "950.00|3.5000|33.25 200.00|2.0000|4.00");
    // Another seller: its 4 % without the product's.
    DigitaNoForm(*F, "DBLCBVendedor", "80", "DBENPercComissaoVendedor");
    EXPECT_EQ(F->cdsVendedores.FieldByName("PERCENTUALCOMISSAO").AsBCD().ComEscala(4).ParaTexto(), "4.0000");
    EXPECT_EQ(Linhas(*F), "950.00|4.0000|38.00 200.00|4.0000|8.00");
    EXPECT_EQ(Totais(*F), "1150.00|46.00");
    // Saved, the next line is opened at once; the same seller there is refused.
    Clica(*F, "BtnGravaVendedores");
    ASSERT_TRUE(F->TBDVendedores->EditandoItem());
    DigitaNoForm(*F, "DBLCBVendedor", "80", "DBENPercComissaoVendedor");
    Clica(*F, "BtnGravaVendedores");
    EXPECT_EQ(Mensagens(), "Código repetido !!!|");
    Clica(*F, "BtnCancelaVendedores");
    EXPECT_EQ(F->cdsVendedores.RecordCount(), 1);
    Roteiro.Responde("Sim");
    F->Close();
    EXPECT_FALSE(F->Visible());
    Esquece();
  }
}

// An item line deleted and typed again by its item number: the totals follow.
TEST_F(ManComissao, LinhaExcluidaEDigitada) {
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C, C.ComItens);
    IncluiVendedor(*F, "70");
    F->cdsItensPorVendedor.Last();
    Roteiro.Responde("Sim");
    Clica(*F, "BtnExclueItensVendedor");
    EXPECT_EQ(Linhas(*F), "950.00|3.5000|33.25");
    EXPECT_EQ(Totais(*F), "950.00|33.25");
    Clica(*F, "BtnInclueItensVendedor");
    DigitaNoForm(*F, C.CaixaItem, "2", "DBENBaseComissao");
    Clica(*F, "BtnGravaItensVendedor");
    // The next line opened at once is dropped untouched.
    ASSERT_TRUE(F->TBarDItemPorVendedor->EditandoItem());
    Clica(*F, "BtnCancelaItensVendedor");
    EXPECT_EQ(Linhas(*F), "950.00|3.5000|33.25 200.00|2.0000|4.00");
    EXPECT_EQ(Totais(*F), "1150.00|37.25");
    Clica(*F, "BtnCancela");
    Esquece();
  }
}

TEST_F(ManComissao, UmVendedorSoSemVariosVendedores) {
  Sessao.Executa({"update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C, C.ComItens);
    IncluiVendedor(*F, "70");
    Clica(*F, "BtnGravaVendedores");
    // Saving the first opens no second line, and its item lines are shut while it is not edited.
    EXPECT_FALSE(F->TBDVendedores->EditandoItem());
    EXPECT_FALSE(F->TBarDItemPorVendedor->BotaoAltera()->Enabled());
    EXPECT_FALSE(F->TBarDItemPorVendedor->BotaoInclue()->Enabled());
    Clica(*F, "BtnInclueVendedores");
    EXPECT_EQ(Mensagens(), "Permitido apenas um Vendedor|");
    EXPECT_FALSE(F->TBDVendedores->EditandoItem());
    EXPECT_EQ(F->cdsVendedores.RecordCount(), 1);
    Clica(*F, "BtnCancela");
    Esquece();
  }
}

TEST_F(ManComissao, DocumentoSemItensDaTotaisZero) {
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C, C.SemItens);
    IncluiVendedor(*F, "70");
    EXPECT_EQ(Linhas(*F), "-");
    EXPECT_EQ(Totais(*F), "0.00|0.00");
    Clica(*F, "BtnGravaVendedores");
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Sessao.Valor(std::string("select BASECOMISSAO || '|' || VALORCOMISSAO from ") + C.Vendedores +
                           " where " + C.Documento + " = 2"),
              "0.00|0.00");
  }
}

TEST_F(ManComissao, BaseDaLinhaNaoPassaDaBaseDoItem) {
  const struct {
    const char *Base, *Mensagem, *Linha;
  } Casos[] = {
      {"950,01", "A Base da comissão do vendedor não pode ser maior que base de comissão do item.|", ""},
      {"950,00", "", "950.00|3.5000|33.25"},
      // -10.00 x 3.5 % = -0.35.
      {"-10,00", "", "-10.00|3.5000|-0.35"},
  };
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C, C.ComItens);
    IncluiVendedor(*F, "70");
    for (const auto& Caso : Casos) {
      SCOPED_TRACE(Caso.Base);
      F->cdsItensPorVendedor.First();
      Clica(*F, "BtnAlteraItensVendedor");
      DigitaEConfirma(*F, "DBENBaseComissao", Caso.Base);
      EXPECT_EQ(Mensagens(), Caso.Mensagem);
      if (*Caso.Mensagem) {
        EXPECT_EQ(F->ActiveControl(), F->DBENBaseComissao);
        // Esc leaves the line as it was.
        DriverComissao::Pressiona(Teclas::VK_ESCAPE);
        EXPECT_FALSE(F->TBarDItemPorVendedor->EditandoItem());
        EXPECT_TRUE(F->TBDVendedores->EditandoItem());
        Esquece();
        continue;
      }
      Clica(*F, "BtnGravaItensVendedor");
      F->cdsItensPorVendedor.First();
      EXPECT_EQ(Linhas(*F).substr(0, std::string(Caso.Linha).size()), Caso.Linha);
    }
    // -10.00 + 200.00; -0.35 + 4.00.
    EXPECT_EQ(Totais(*F), "190.00|3.65");
    // Esc: the seller line dropped, then the document, then the form.
    DriverComissao::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(F->TBDVendedores->EditandoItem());
    EXPECT_EQ(F->cdsVendedores.RecordCount(), 0);
    DriverComissao::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(F->cdsVendedores.Active());
    EXPECT_TRUE(F->PSelecao->Enabled());
    DriverComissao::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(F->Visible());
  }
}

TEST_F(ManComissao, FecharPerguntaComAsLinhasAbertas) {
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C, C.ComItens);
    Roteiro.Responde("Não");
    F->Close();
    EXPECT_TRUE(F->Visible());
    EXPECT_EQ(Mensagens(), "Deseja cancelar operação ?|");
    Roteiro.Responde("Sim");
    F->Close();
    EXPECT_FALSE(F->Visible());
    Esquece();
  }
}

// A save the database refuses keeps the document on the screen with its
// lines, nothing written; the same lines are saved once the refusal is gone.
TEST_F(ManComissao, GravacaoRecusadaMantemAsLinhas) {
  // Item lines are refused while commission type 99 exists.
  Sessao.Executa({"create exception E_RECUSA_COMISSAO 'Comissão recusada'",
                  "grant usage on exception E_RECUSA_COMISSAO to public"});
  for (const TFormComissao& C : Forms)
    Sessao.Executa({std::string("create trigger T_RECUSA_") + C.Linhas + " for " + C.Linhas +
                    " before insert as begin if (exists (select 1 from TIPOCOMISSAO where PK = 99)) then"
                    " exception E_RECUSA_COMISSAO; end"});
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    Sessao.Executa({"insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (99, 99, 'RECUSA')"});
    auto F = Abre(C);
    Pesquisa(*F, C, C.ComItens);
    IncluiVendedor(*F, "70");
    Clica(*F, "BtnGravaVendedores");
    Clica(*F, "BtnConfirma");
    EXPECT_NE(Mensagens().find("Comissão recusada"), std::string::npos) << Mensagens();
    EXPECT_TRUE(F->cdsVendedores.Active());
    EXPECT_FALSE(F->PSelecao->Enabled());
    EXPECT_EQ(Linhas(*F), "950.00|3.5000|33.25 200.00|2.0000|4.00");
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from ") + C.Vendedores), "0");
    Sessao.Executa({"delete from TIPOCOMISSAO where PK = 99"});
    Esquece();
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from ") + C.Linhas), "2");
  }
}

// A user without the form's access right, the supervisor's consent declined:
// no screen and nothing read of its module.
TEST(ManComissaoSemDireito, NadaLidoDoModulo) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  for (const TFormComissao& C : Forms) {
    SCOPED_TRACE(C.Classe);
    const size_t Antes = Janelas.Mostrados().size();
    if (std::string(C.Classe) == "TManComissaoPedido") AbreManComissaoPedido(nullptr);
    else AbreManComissaoNota(nullptr);
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  }
  for (const std::string& Pedido : Sessao.Pedidos()) {
    EXPECT_EQ(Pedido.find("DMManComissao"), std::string::npos) << Pedido;
    EXPECT_EQ(Pedido.find("dspVendedores"), std::string::npos) << Pedido;
    EXPECT_EQ(Pedido.find("Vendedores"), std::string::npos) << Pedido;
  }
  EXPECT_FALSE(Sessao.Pedidos().empty());
}

}  // namespace
