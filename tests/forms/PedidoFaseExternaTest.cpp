// The outsourced phase orders on their screen over a real database, typed by
// clicks and keys: a new order's defaults, the production order bringing its
// product and quantity, the weights and the total by the net weight worked
// by hand, the contact's name, the code once per company, the inactive
// supplier, the lookups' offers and an order on an outgoing invoice locked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFaseExterna = TDriverSemJanela;

// Companies 1 and 2 of group 1; supplier 10 "ACABAMENTOS" with contact 1
// "JOSE" and inactive supplier 11; product A (gross 0,6 kg, net 0,5 kg) and
// B (gross 2 kg, net 1,5 kg). Open orders 7 (10 of A: external phase 1
// waiting, internal phase 2, external phase 3 finished) and 8 (4 of B:
// external phase 1 in production); order 9 open without an external phase
// and order 10 finished with one. Phase orders 5 of company 1 and 6 of
// company 2, and 3 on an outgoing invoice numbered 123.
const std::vector<std::string> CadastroFaseExterna{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISVALORES) values (1, 1, 3, 2)",
    "insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (10, 1, 10, 'ACABAMENTOS', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR, FK_SITUACAO)"
    " values (11, 1, 11, 'PARADA', 'S', 2)",
    "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (21, 10, 1, 'JOSE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PESOBRUTOKG, PESOLIQUIDOKG)"
    " values (31, 1, 'A', 'PECA A', 'S', 0.6, 0.5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PESOBRUTOKG, PESOLIQUIDOKG)"
    " values (32, 1, 'B', 'PECA B', 'S', 2, 1.5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 31, 'A', 'PECA A', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (42, 32, 'B', 'PECA B', 'S')",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'PINTURA', 1)",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (71, 2, 'MONTAGEM', 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (500, 1, 7, '2026-03-02', 41, 'PECA A', 10, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (501, 1, 8, '2026-03-03', 42, 'PECA B', 4, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (502, 1, 9, '2026-03-04', 41, 'PECA A', 2, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (503, 1, 10, '2026-03-05', 41, 'PECA A', 2, 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA, FK_STATUSFASEPRODUCAO)"
    " values (600, 500, 70, 1, 'S', 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA, FK_STATUSFASEPRODUCAO)"
    " values (601, 500, 71, 2, 'N', 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA, FK_STATUSFASEPRODUCAO)"
    " values (602, 500, 70, 3, 'S', 4)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA, FK_STATUSFASEPRODUCAO)"
    " values (603, 501, 70, 1, 'S', 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA, FK_STATUSFASEPRODUCAO)"
    " values (604, 502, 71, 1, 'N', 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA, FK_STATUSFASEPRODUCAO)"
    " values (605, 503, 70, 1, 'S', 4)",
    "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGO,"
    " DATAEMISSAO, QUANTIDADE) values (900, 1, 10, 600, 41, 5, '2026-03-02', 10)",
    "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTO, CODIGO) values (901, 2, 10, 41, 6)",
    "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGO,"
    " DATAEMISSAO, QUANTIDADE) values (902, 1, 10, 600, 41, 3, '2026-03-02', 10)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (950, 1, 123, '2026-03-06')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOFASEEXTERNA) values (951, 950, 902)",
};

class PedidoFaseExternaTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroFaseExterna);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // The screen as its open routine shows it on the order Pk (0 none), Acao run on it, then closed.
  void NoPedido(int Pk, const std::function<void(TTelaGenerica&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TTelaGenerica&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreCadPedidoFaseExterna", nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverFaseExterna::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverFaseExterna::Clica(*C);
  }
  // The messages shown by the action.
  std::vector<std::string> Mostradas(const std::function<void()>& Acao) {
    const size_t Antes = Roteiro.Textos().size();
    Acao();
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab; the messages shown.
  std::vector<std::string> Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverFaseExterna::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    return Mostradas([&] {
      DriverFaseExterna::Clica(Alvo);
      if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
      if (Texto.empty()) DriverFaseExterna::Pressiona(Teclas::VK_BACK);
      DriverFaseExterna::Digita(Texto);
      DriverFaseExterna::Pressiona(Teclas::VK_TAB);
    });
  }
  // The codes the lookup's list offers, in order.
  static std::string Oferecidos(TTelaGenerica& Tela, const std::string& Nome) {
    auto* Combo = DriverFaseExterna::Procura<TKvDbLookupComboBox>(Tela, Nome);
    if (!Combo) return "?";
    Combo->ClickBtnConsulta();
    std::vector<int> Codigos;
    TKvClientDataSet& D = Combo->Dados();
    for (D.First(); !D.Eof(); D.Next()) Codigos.push_back(D.FieldByName("CODIGO").AsInteger());
    if (Combo->Lista() && Combo->Lista()->Visible()) Combo->Lista()->Close();
    std::sort(Codigos.begin(), Codigos.end());
    std::string R;
    for (int C : Codigos) R += std::to_string(C) + ";";
    return R;
  }
  static std::string Valor(TTelaGenerica& Tela, const char* Campo) {
    return Tela.DataSet().FieldByName(Campo).AsBCD().ParaTexto();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// A new order is the company's, the user's and today's; order 7 brings its
// 10 of A: 10 x 0,5 kg = 5,000 net (6,000 gross) at 4,00 a kg plus 3,00
// freight is 23,00; order 8 replaces them by 4 of B (6,000 net, 8,000
// gross, 27,00) and drops the phase; a quantity typed recomputes weights
// and total.
TEST_F(PedidoFaseExternaTela, OrdemDeProducaoPesosEValorTotal) {
  NoPedido(0, [&](TTelaGenerica& Tela) {
    EXPECT_EQ(Tela.Caption().rfind("Pedidos de Fase Externa", 0), 0u) << Tela.Caption();
    Clica(Tela, "BtnInclue");
    TKvClientDataSet& P = Tela.DataSet();
    ASSERT_TRUE(P.EmEdicao());
    EXPECT_EQ(P.FieldByName("FK_EMPRESAS").AsInteger(), 1);
    EXPECT_EQ(P.FieldByName("FK_USUARIOS").AsInteger(), KvAmbiente().iPkUsuario);
    EXPECT_EQ(P.FieldByName("DATAEMISSAO").AsDateTime(), Date());
    EXPECT_EQ(Digita(Tela, "DBEDCodigo", "20"), std::vector<std::string>{});
    Digita(Tela, "DbLCBFornecedor", "10");
    Digita(Tela, "DbLCBContato", "1");
    EXPECT_EQ(P.FieldByName("CONTATO").AsString(), "JOSE");
    Digita(Tela, "DbLCBOrdemProducao", "7");
    EXPECT_EQ(P.FieldByName("FK_GRADEPRODUTO").AsInteger(), 41);
    EXPECT_EQ(Valor(Tela, "QUANTIDADE"), "10");
    EXPECT_EQ(Valor(Tela, "PESOBRUTO"), "6.000");
    EXPECT_EQ(Valor(Tela, "PESOLIQUIDO"), "5.000");
    Digita(Tela, "DbLCBFase", "1");
    EXPECT_EQ(P.FieldByName("FK_FASESORDEMPRODUCAO").AsInteger(), 600);
    Digita(Tela, "DBEDValorUnitario", "4");
    Digita(Tela, "DBEDValorFrete", "3");
    EXPECT_EQ(Valor(Tela, "VALORTOTAL"), "23.00");
    Digita(Tela, "DbLCBOrdemProducao", "8");
    EXPECT_EQ(P.FieldByName("FK_GRADEPRODUTO").AsInteger(), 42);
    EXPECT_EQ(Valor(Tela, "QUANTIDADE"), "4");
    EXPECT_EQ(Valor(Tela, "PESOBRUTO"), "8.000");
    EXPECT_EQ(Valor(Tela, "PESOLIQUIDO"), "6.000");
    EXPECT_EQ(Valor(Tela, "VALORTOTAL"), "27.00");
    EXPECT_TRUE(P.FieldByName("FK_FASESORDEMPRODUCAO").IsNull());
    Digita(Tela, "DbLCBOrdemProducao", "7");
    Digita(Tela, "DbLCBFase", "1");
    // 12 x 0,5 = 6,000 kg; 6 x 4,00 + 3,00.
    Digita(Tela, "DBEDQuantidade", "12");
    EXPECT_EQ(Valor(Tela, "PESOLIQUIDO"), "6.000");
    EXPECT_EQ(Valor(Tela, "VALORTOTAL"), "27.00");
    // A net weight typed: 5,5 x 4,00 + 3,00.
    Digita(Tela, "DBEDPesoLiquido", "5,5");
    EXPECT_EQ(Valor(Tela, "VALORTOTAL"), "25.00");
    EXPECT_EQ(Mostradas([&] { Clica(Tela, "BtnGrava"); }), std::vector<std::string>{});
    // Saved, the next order is begun at once.
    EXPECT_EQ(P.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(P.FieldByName("CODIGO").IsNull());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || '/' || FK_ENTIDADES || '/' || FK_ENTIDADESCONTATO || '/' || CONTATO"
                         " || '/' || FK_FASESORDEMPRODUCAO || '/' || FK_GRADEPRODUTO || '/' || QUANTIDADE || '/' ||"
                         " PESOBRUTO || '/' || PESOLIQUIDO || '/' || VALORFRETE || '/' || VALORTOTAL"
                         " from PEDIDOFASEEXTERNA where CODIGO = 20"),
            "1/10/21/JOSE/600/41/12.00000000000000/7.200/5.500/3.00/25.00");
  EXPECT_NE(Sessao.Valor("select PK from PEDIDOFASEEXTERNA where CODIGO = 20"), "");
}

// A code of another order of the company is refused, one of another
// company's accepted; an inactive supplier is refused on leaving it and
// at the save.
TEST_F(PedidoFaseExternaTela, CodigoEFornecedorInativo) {
  NoPedido(0, [&](TTelaGenerica& Tela) {
    Clica(Tela, "BtnInclue");
    const struct {
      const char *Nome, *Texto;
      std::vector<std::string> Mensagens;
    } Casos[] = {{"DBEDCodigo", "5", {"Código já existe"}},
                 {"DBEDCodigo", "6", {}},
                 {"DbLCBFornecedor", "11", {"Fornecedor Inativo."}},
                 {"DbLCBFornecedor", "10", {}}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Nome) + " " + C.Texto);
      EXPECT_EQ(Digita(Tela, C.Nome, C.Texto), C.Mensagens);
    }
    Digita(Tela, "DbLCBOrdemProducao", "7");
    Digita(Tela, "DbLCBFase", "1");
    Sessao.Executa({"update ENTIDADES set FK_SITUACAO = 2 where PK = 10"});
    EXPECT_EQ(Mostradas([&] { Clica(Tela, "BtnGrava"); }), std::vector<std::string>{"Fornecedor Inativo."});
    EXPECT_TRUE(Tela.DataSet().EmEdicao());
    Sessao.Executa({"update ENTIDADES set FK_SITUACAO = null where PK = 10"});
    EXPECT_EQ(Mostradas([&] { Clica(Tela, "BtnGrava"); }), std::vector<std::string>{});
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOFASEEXTERNA where CODIGO = 6"), "2");
}

// The production orders offered are the open ones with an external phase;
// the phases offered the order's external ones waiting or in production.
TEST_F(PedidoFaseExternaTela, OrdensEFasesOferecidas) {
  NoPedido(0, [&](TTelaGenerica& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Oferecidos(Tela, "DbLCBOrdemProducao"), "7;8;");
    Digita(Tela, "DbLCBOrdemProducao", "7");
    EXPECT_EQ(Oferecidos(Tela, "DbLCBFase"), "1;");
    Digita(Tela, "DbLCBOrdemProducao", "8");
    EXPECT_EQ(Oferecidos(Tela, "DbLCBFase"), "1;");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The order on invoice 123 shows it and refuses change and delete; its
// button opens that invoice.
TEST_F(PedidoFaseExternaTela, PedidoComNotaFiscal) {
  NoPedido(902, [&](TTelaGenerica& Tela) {
    TKvClientDataSet& P = Tela.DataSet();
    EXPECT_EQ(P.FieldByName("CODIGONOTASAIDA").AsInteger(), 123);
    for (const char* Botao : {"BtnAltera", "BtnExclue"}) {
      SCOPED_TRACE(Botao);
      EXPECT_EQ(Mostradas([&] { Clica(Tela, Botao); }),
                std::vector<std::string>{"Pedido já possui Nota Fiscal gerada"});
      EXPECT_FALSE(P.EmEdicao());
    }
    std::vector<int> Notas;
    DefineAberturaRotinas([&Notas](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
      if (Rotina != "AbreCadNotaFiscalSaida") return AbreRotinaPorNome(Rotina, Dono, V);
      Notas.push_back(std::get<int>(V.at(0)));
      return 0;
    });
    Clica(Tela, "BtnNotaFiscal");
    DefineAberturaRotinas(AbreRotinaPorNome);
    EXPECT_EQ(Notas, std::vector<int>{950});
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOFASEEXTERNA where PK = 902"), "1");
}

}  // namespace
