// The sales and purchase order approval screens driven by keys and clicks
// over a real database: the orders listed for a new situation (preset to
// code "2"), one row per payment definition, the marking keys, and the
// confirmation that writes only the situation in one transaction; in the
// session and over the real server.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "client/RotinasAbertura.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverAprovacao = TDriverSemJanela;

// The twin screens read from one table: order table, number column, the
// operation's type and the payment definition's link.
struct TCasoAprovacao {
  const char* Rotina;
  const char* Tabela;
  const char* Numero;
  const char* Tipo;
  const char* Ligacao;
  TTransporte Transporte;
};

const TCasoAprovacao CasosAprovacao[] = {
    {"AbreAprovaPedidoVenda", "PEDIDOVENDA", "NUMEROPEDIDOVENDA", "S", "FK_PEDIDOVENDA", TTransporte::Padrao},
    {"AbreAprovaPedidoCompra", "PEDIDOCOMPRA", "CODIGOPEDIDO", "E", "FK_PEDIDOCOMPRA", TTransporte::Padrao},
    {"AbreAprovaPedidoVenda", "PEDIDOVENDA", "NUMEROPEDIDOVENDA", "S", "FK_PEDIDOVENDA", TTransporte::Tcp},
    {"AbreAprovaPedidoCompra", "PEDIDOCOMPRA", "CODIGOPEDIDO", "E", "FK_PEDIDOCOMPRA", TTransporte::Tcp},
};

class AprovacaoPedidoTela : public ::testing::TestWithParam<TCasoAprovacao> {
protected:
  // Operation 91 of the screen's type, 92 of the other; conditions 1 and 2;
  // orders 101 (open, two definitions of 1, total 150.25), 102 (approved,
  // condition 2), 103 (cancelled, 1), 104 (invoiced, 1) and 105 (open, of
  // the other operation).
  void SetUp() override {
    const TCasoAprovacao& C = GetParam();
    const std::string Outro = std::string(C.Tipo) == "S" ? "E" : "S";
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR) values (9010, 9010, 'MERCADO AZUL', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (9001, 91, 'APROVA', '" +
            std::string(C.Tipo) + "', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (9002, 92, 'OUTRA', '" +
            Outro + "', 1)",
        "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (9001, 1, 1, 'A VISTA')",
        "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (9002, 1, 2, '30 DIAS')",
    });
    const struct {
      int Pk, Numero, Situacao, Operacao;
    } Pedidos[] = {{9001, 101, 1, 9001}, {9002, 102, 2, 9001}, {9003, 103, 3, 9001}, {9004, 104, 5, 9001},
                   {9005, 105, 1, 9002}};
    for (const auto& P : Pedidos)
      Sessao.Executa({std::string("insert into ") + C.Tabela + " (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, " +
                      C.Numero + ", FK_SITUACAOPEDIDO, DATAEMISSAO, TOTALLIQUIDO) values (" + std::to_string(P.Pk) +
                      ", 1, 9010, " + std::to_string(P.Operacao) + ", " + std::to_string(P.Numero) + ", " +
                      std::to_string(P.Situacao) + ", '2027-01-05', " + (P.Pk == 9001 ? "150.25" : "10") + ")"});
    const struct {
      int Pk, Pedido, Condicao;
    } Definicoes[] = {{9001, 9001, 9001}, {9002, 9001, 9001}, {9003, 9002, 9002}, {9004, 9003, 9001},
                      {9005, 9004, 9001}, {9006, 9005, 9001}};
    for (const auto& D : Definicoes)
      Sessao.Executa({std::string("insert into DEFINICAOTITULOPEDIDO (PK, ") + C.Ligacao +
                      ", FK_CONDICAOPAGAMENTO) values (" + std::to_string(D.Pk) + ", " + std::to_string(D.Pedido) +
                      ", " + std::to_string(D.Condicao) + ")"});
  }
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverAprovacao::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverAprovacao::Clica(*C);
  }
  static void Digita(TCustomForm& Tela, const char* Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent(Nome));
    ASSERT_NE(C, nullptr) << Nome;
    Tela.FocusControl(C);
    C->SelecionaTexto();
    DriverAprovacao::Digita(Texto);
    DriverAprovacao::Pressiona(Teclas::VK_TAB);
  }
  static TClientDataSet& GradeAprovacao(TCustomForm& F) {
    return *DriverAprovacao::Procura<TKvDbGrid>(F, "DBGAprovacaoPedido")->DataSource()->DataSet();
  }
  // The listed numbers with their marks, "X" before a marked one.
  std::string Listados(TCustomForm& F) {
    TClientDataSet& D = GradeAprovacao(F);
    std::string R;
    if (!D.Active()) return "fechada";
    for (D.First(); !D.Eof(); D.Next())
      R += (R.empty() ? "" : " ") + std::string(D.FieldByName("CalcMarcado").AsString() == "X" ? "X" : "") +
           D.FieldByName(GetParam().Numero).AsString();
    D.First();
    return R;
  }
  void Pesquisa(TCustomForm& F, const std::string& Situacao, const std::string& Condicao) {
    Digita(F, "DbLCBOperacaoNota", "91");
    Digita(F, "DbLCBCondicaoPgto", Condicao);
    if (!Situacao.empty()) Digita(F, "DBLCBSituacaoPedido", Situacao);
    Clica(F, "BtnPesquisa");
  }
  std::string Situacoes() {
    std::string R;
    for (const auto& L : Sessao.Linhas(std::string("select ") + GetParam().Numero + ", FK_SITUACAOPEDIDO from " +
                                       GetParam().Tabela + " order by 1"))
      R += (R.empty() ? "" : " ") + L[0] + ":" + L[1];
    return R;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam().Transporte};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_P(AprovacaoPedidoTela, ListaParaANovaSituacaoUmaLinhaPorDefinicao) {
  std::string Preset, ParaDois, ParaUm, Condicao2;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Preset = DriverAprovacao::Procura<TKvDbLookupComboBox>(F, "DBLCBSituacaoPedido")->LeText();
    // Preset "2": the approved order is left out, the open one listed once per definition;
    // then "1" lists the approved and the cancelled, and condition 2 only its own.
    Pesquisa(F, "", "");
    ParaDois = Listados(F);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    Pesquisa(F, "1", "");
    ParaUm = Listados(F);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    Pesquisa(F, "1", "2");
    Condicao2 = Listados(F);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina(GetParam().Rotina, nullptr, {});
  EXPECT_EQ(Preset, "2");
  EXPECT_EQ(ParaDois, "101 101 103");
  EXPECT_EQ(ParaUm, "102 103");
  EXPECT_EQ(Condicao2, "102");
}

TEST_P(AprovacaoPedidoTela, ConfirmaEscreveSoASituacaoDosMarcados) {
  std::string Marcados, DepoisVazio, Depois, SemMarcar, RelidoParaDois, RelidoParaUm;
  bool SelecaoDeVolta = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // Nothing marked: nothing applied, back to the selection.
    Pesquisa(F, "", "");
    Clica(F, "BtnConfirma");
    SemMarcar = Situacoes();
    SelecaoDeVolta = DriverAprovacao::Procura<TControl>(F, "BtnPesquisa")->Enabled() &&
                     !DriverAprovacao::Procura<TControl>(F, "BtnConfirma")->Enabled();
    // Space marks the current row, numeric-pad plus and minus every row.
    Pesquisa(F, "", "");
    DriverAprovacao::Pressiona(Teclas::VK_ADD);
    DriverAprovacao::Pressiona(Teclas::VK_SUBTRACT);
    DriverAprovacao::Pressiona(' ');
    Marcados = Listados(F);
    // Someone else changes another column of the marked order meanwhile.
    Sessao.Executa({std::string("update ") + GetParam().Tabela + " set TOTALLIQUIDO = 99.99 where PK = 9001"});
    Clica(F, "BtnConfirma");
    DepoisVazio = Listados(F);
    // Read again through the screen: the approved order left the list for
    // "2" and is listed for "1".
    Pesquisa(F, "2", "");
    RelidoParaDois = Listados(F);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    Pesquisa(F, "1", "");
    RelidoParaUm = Listados(F);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina(GetParam().Rotina, nullptr, {});
  EXPECT_EQ(SemMarcar, "101:1 102:2 103:3 104:5 105:1");
  EXPECT_TRUE(SelecaoDeVolta);
  EXPECT_EQ(Marcados, "X101 101 103");
  EXPECT_EQ(DepoisVazio, "fechada");
  EXPECT_EQ(RelidoParaDois, "103");
  EXPECT_EQ(RelidoParaUm, "101 101 102 103");
  EXPECT_EQ(Situacoes(), "101:2 102:2 103:3 104:5 105:1");
  EXPECT_EQ(Sessao.Valor(std::string("select TOTALLIQUIDO from ") + GetParam().Tabela + " where PK = 9001"), "99.99");
}

// The sales screen's credit button shows the listed order's customer with
// the limit registered for him; the purchase screen has none.
TEST_P(AprovacaoPedidoTela, LimiteDeCreditoDoClienteListado) {
  Sessao.Executa({"update ENTIDADES set LIMITECREDITO = 1000 where PK = 9010"});
  int Cliente = 0;
  std::string Limite;
  bool TemBotao = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Pesquisa(F, "", "");
    TemBotao = DriverAprovacao::Procura(F, "BtnLimiteCredito") != nullptr;
    if (TemBotao) {
      Janelas.QuandoAbrir([](TCustomForm& A) { DriverAprovacao::Procura<TTimer>(A, "Timer")->Dispara(); });
      Janelas.QuandoAbrir([&](TCustomForm& L) {
        auto& Credito = dynamic_cast<TConLimiteCredito&>(L);
        Cliente = Credito.PkCliente;
        Limite = Credito.cdsLimiteCredito.FieldByName("LIMITECREDITO").AsBCD().ComEscala(2).ParaTexto();
        DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
      });
      Clica(F, "BtnLimiteCredito");
    }
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina(GetParam().Rotina, nullptr, {});
  const bool Venda = std::string(GetParam().Tipo) == "S";
  EXPECT_EQ(TemBotao, Venda);
  EXPECT_EQ(Cliente, Venda ? 9010 : 0);
  EXPECT_EQ(Limite, Venda ? "1000.00" : "");
}

INSTANTIATE_TEST_SUITE_P(Pedidos, AprovacaoPedidoTela, ::testing::ValuesIn(CasosAprovacao),
                         [](const auto& Info) {
                           return std::string(Info.param.Tabela) +
                                  (Info.param.Transporte == TTransporte::Tcp ? "PeloServidor" : "NaSessao");
                         });

// A refused change rolls the whole apply back and keeps the list to act on
// (the exception reaches the application's handler).
TEST_P(AprovacaoPedidoTela, UmaFalhaAoGravarDesfazTudoEMantemALista) {
  std::string Antes, Depois;
  bool ListaAberta = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Pesquisa(F, "1", "");
    Clica(F, "BtnMarcaTodos");
    Antes = Listados(F);
    // The database refuses the second order's change.
    Sessao.Executa({"create exception E_APROVACAO_TESTE 'recusado'",
                    std::string("create trigger T_APROVACAO_TESTE for ") + GetParam().Tabela +
                        " before update as begin if (new.PK = 9003) then exception E_APROVACAO_TESTE; end"});
    try {
      Clica(F, "BtnConfirma");
    } catch (const std::exception&) {
    }
    ListaAberta = DriverAprovacao::Procura<TControl>(F, "BtnConfirma")->Enabled();
    Depois = Listados(F);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina(GetParam().Rotina, nullptr, {});
  EXPECT_EQ(Antes, "X102 X103");
  EXPECT_TRUE(ListaAberta);
  EXPECT_EQ(Depois, "X102 X103");
  EXPECT_EQ(Situacoes(), "101:1 102:2 103:3 104:5 105:1");
}
