// The four stock maintenance tools driven through their controls over a real
// database: each refused, showing nothing and running nothing, to a user
// without the access right, the server refusing their providers to a user
// with a right only on the module's other forms; the zeroing's entity
// following the stock's type, the reprocessing's captions and periods, and
// the transfer of a variant to itself refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Recusas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 91 own (type 1) and 92 of other parties' goods (type 2), each with an
// entry and an exit operation of one posting; a transfer from 91 to 92 that
// neither lookup offers; customer 40; variants P1 and P2.
const std::vector<std::string> Estoques{
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'PROPRIO', 1)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (902, 1, 1, 92, 'DE TERCEIROS', 2)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1) values (911, 1, 11, 'ENTRA PROPRIO', 'E', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1) values (912, 1, 12, 'SAI PROPRIO', 'S', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1) values (921, 1, 21, 'ENTRA TERCEIROS', 'E', 902)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1) values (922, 1, 22, 'SAI TERCEIROS', 'S', 902)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, SEGUNDOLANCAMENTO, FK_ESTOQUELCTO2) values (913, 1, 13, 'TRANSFERE', 'S', 901, 'E', 902)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (40, 40, 'CLIENTE', 'S', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (1, 1, 'P1', 'UM', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (2, 1, 'P2', 'DOIS', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'UM', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 2, 'P2', 'DOIS', 'S')"};

class FerramentasEstoque : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(Estoques); }

  static TWinControl& Controle(TCustomForm& F, const std::string& Nome) { return ControleDoForm(F, Nome); }
  // A lookup stays enabled for its buttons: its edit says whether it can be typed in.
  static bool EditDoLookup(TCustomForm& F, const std::string& Nome) {
    return dynamic_cast<TKvCustomComboBox1&>(Controle(F, Nome)).Edit()->Enabled();
  }
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(F, Nome, Texto, Destino);
  }
  // "&Confirma" with the wait window's routine run at once.
  void Confirma(TCustomForm& F) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(Controle(F, "BtnConfirma"));
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  size_t Leituras(const std::string& Provedor) const {
    size_t N = 0;
    for (const std::string& P : Sessao.Pedidos())
      if (P == "GetRecords " + Provedor) ++N;
    return N;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Local};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Own stock: the entity is emptied and disabled, and the run needs none; a
// stock of other parties' goods enables it and requires it.
TEST_F(FerramentasEstoque, ZeramentoEntidadeSegueOTipoDoEstoque) {
  std::vector<std::string> Mensagens;
  bool EntidadeNoProprio = true, EntidadeNoDeTerceiros = false;
  size_t RodouSemEntidade = 0, RodouComEntidade = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Zeramento do Estoque");
    Digita(F, "DBLCFK_Estoque", "92", "DBLCFK_OpFisicaEntrada");
    Digita(F, "DBLCFK_Entidades", "40", "DBLCFK_OpFisicaEntrada");
    Digita(F, "DBLCFK_Estoque", "91", "DBLCFK_OpFisicaEntrada");
    EntidadeNoProprio = EditDoLookup(F, "DBLCFK_Entidades");
    Digita(F, "DBLCFK_OpFisicaEntrada", "11", "DBLCFK_OpFisicaSaida");
    Digita(F, "DBLCFK_OpFisicaSaida", "12", "DBEDData");
    size_t Antes = Roteiro.Textos().size();
    Confirma(F);
    RodouSemEntidade = Leituras("dspZeramentoestoque");
    Mensagens = Desde(Antes);
    Digita(F, "DBLCFK_Estoque", "92", "DBLCFK_OpFisicaEntrada");
    EntidadeNoDeTerceiros = EditDoLookup(F, "DBLCFK_Entidades");
    Digita(F, "DBLCFK_OpFisicaEntrada", "21", "DBLCFK_OpFisicaSaida");
    Digita(F, "DBLCFK_OpFisicaSaida", "22", "DBEDData");
    Antes = Roteiro.Textos().size();
    Driver::Clica(Controle(F, "BtnConfirma"));
    RodouComEntidade = Leituras("dspZeramentoestoque");
    for (const std::string& T : Desde(Antes)) Mensagens.push_back(T);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreZeramentoEstoque", nullptr, {});
  EXPECT_FALSE(EntidadeNoProprio);
  EXPECT_TRUE(EntidadeNoDeTerceiros);
  EXPECT_EQ(RodouSemEntidade, 1u);
  // The second confirmation stopped at the empty entity.
  EXPECT_EQ(RodouComEntidade, 1u);
  ASSERT_EQ(Mensagens.size(), 2u);
  EXPECT_EQ(Mensagens[0], "Zeramento finalizado.");
}

// A stock kept for the group (of no company) is the company's too: its
// balance is zeroed through the group's operations.
TEST_F(FerramentasEstoque, ZeramentoDeEstoqueDoGrupo) {
  Sessao.Executa(
      {"insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE) values (903, 1, 93, 'GRUPO', 1)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
       " FK_ESTOQUELCTO1) values (931, 1, 31, 'ENTRA GRUPO', 'E', 903)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
       " FK_ESTOQUELCTO1) values (932, 1, 32, 'SAI GRUPO', 'S', 903)",
       "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, DATALANCAMENTO, QUANTIDADE,"
       " VALORTOTAL) values (1, 1, 931, '2026-03-01', 4, 40)",
       "update PRODUTOS set ATIVO = 'S'"});
  std::vector<std::string> Mensagens;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBLCFK_Estoque", "93", "DBLCFK_OpFisicaEntrada");
    Digita(F, "DBLCFK_OpFisicaEntrada", "31", "DBLCFK_OpFisicaSaida");
    Digita(F, "DBLCFK_OpFisicaSaida", "32", "DBEDData");
    Digita(F, "DBEDData", "31032026", "DBLCFK_Estoque");
    const size_t Antes = Roteiro.Textos().size();
    Confirma(F);
    Mensagens = Desde(Antes);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreZeramentoEstoque", nullptr, {});
  EXPECT_EQ(Mensagens, std::vector<std::string>{"Zeramento finalizado."});
  EXPECT_EQ(Sessao.Valor("select sum(iif(TIPOENTRADASAIDA = 'E', QUANTIDADE, -QUANTIDADE)) from MOVIMENTOESTOQUE"
                         " where FK_ESTOQUE = 903"),
            "0.000000");
}

// The origin deleted while an invoice item names it: the database refuses
// the whole transfer, its message shown without the engine's codes, and
// the movement stays with the origin.
TEST_F(FerramentasEstoque, TransferenciaRecusadaPeloBanco) {
  Sessao.Executa(
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, INIBELCTOESTOQUE)"
       " values (7001, 1, 501, '2026-03-02', 'S')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL)"
       " values (8001, 7001, 1, 1, 10)",
       "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, DATALANCAMENTO,"
       " QUANTIDADE, VALORTOTAL) values (1, 1, 911, '2026-03-01', 4, 40)"});
  std::vector<std::string> Mensagens;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBLCFK_ProdutoOrigem", "P1", "DBLCFK_ProdutoDestino");
    Digita(F, "DBLCFK_ProdutoDestino", "P2", "DBCKApagaOrigem");
    Driver::Clica(Controle(F, "DBCKApagaOrigem"));
    const size_t Antes = Roteiro.Textos().size();
    Confirma(F);
    Mensagens = Desde(Antes);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreTransferenciaMovimentoProdutos", nullptr, {});
  ASSERT_EQ(Mensagens.size(), 1u);
  EXPECT_EQ(Mensagens[0],
            "Operação não realizada.\r\rErro de relacionamento entre as tabelas \"ITENSNOTAFISCALSAIDA\" e"
            " \"GRADEPRODUTO\"");
  EXPECT_EQ(Sessao.Valor("select list(FK_GRADEPRODUTOS) from LANCAMENTOESTOQUE"), "1");
}

// The caption's suffix of each mode; both dates required; the period sent
// with every document of it (origin 0), "Processo Finalizado." after.
TEST_F(FerramentasEstoque, ReprocessamentoPorModo) {
  const struct {
    const char *Modo, *Caption, *Provedor;
  } Modos[] = {{"E", "Reprocessa Lançamento Estoque NF Entrada", "dspReprocessaNFEntrada"},
               {"S", "Reprocessa Lançamento Estoque NF Saída", "dspReprocessaNFSaida"},
               {"C", "Reprocessa Lançamento Estoque Cupom Fiscal", "dspReprocessaCupomFiscal"},
               {"L", "Reprocessa Lançamento Estoque em Lote", "dspReprocessaLctoLote"},
               {"Q", "Reprocessa Lançamento Estoque - Quantidade", "dspReprocessaQtdeEstoque"}};
  for (const auto& M : Modos) {
    SCOPED_TRACE(M.Modo);
    std::string Caption;
    std::vector<std::string> SemData, Depois;
    size_t LeuSemData = 0, Leu = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Caption = F.Caption();
      Digita(F, "DBEDDataInicial", "01032026", "DBEDDataFinal");
      const size_t Antes = Roteiro.Textos().size();
      Driver::Clica(Controle(F, "BtnConfirma"));
      LeuSemData = Leituras(M.Provedor);
      SemData = Desde(Antes);
      Digita(F, "DBEDDataFinal", "31032026", "DBEDDataInicial");
      const size_t Meio = Roteiro.Textos().size();
      Confirma(F);
      Leu = Leituras(M.Provedor);
      Depois = Desde(Meio);
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreReprocessaLancamentoEstoque", nullptr, {TValorAbertura::DeTexto(M.Modo)});
    EXPECT_EQ(Caption, M.Caption);
    EXPECT_EQ(LeuSemData, Leituras(M.Provedor) - 1);
    EXPECT_EQ(SemData.size(), 1u);
    EXPECT_EQ(Leu, LeuSemData + 1);
    EXPECT_EQ(Depois, std::vector<std::string>{"Processo Finalizado."});
  }
}

// The destination equal to the origin is refused and nothing runs; two
// variants run and both lookups are cleared for the next transfer.
TEST_F(FerramentasEstoque, TransferenciaRecusaOMesmoProduto) {
  std::vector<std::string> Mesmo;
  size_t LeuMesmo = 9, Leu = 0;
  std::string OrigemDepois = "x", DestinoDepois = "x";
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBLCFK_ProdutoOrigem", "P1", "DBLCFK_ProdutoDestino");
    Digita(F, "DBLCFK_ProdutoDestino", "P1", "DBCKApagaOrigem");
    const size_t Antes = Roteiro.Textos().size();
    Confirma(F);
    LeuMesmo = Leituras("dspSPRTransferenciaMovimentoProduto");
    Mesmo = Desde(Antes);
    Digita(F, "DBLCFK_ProdutoDestino", "P2", "DBCKApagaOrigem");
    Confirma(F);
    Leu = Leituras("dspSPRTransferenciaMovimentoProduto");
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    OrigemDepois = Tela.DataSet().FieldByName("FK_ProdutoOrigem").AsString();
    DestinoDepois = Tela.DataSet().FieldByName("FK_ProdutoDestino").AsString();
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreTransferenciaMovimentoProdutos", nullptr, {});
  EXPECT_EQ(Mesmo, std::vector<std::string>{"Produto Origem igual ao Produto Destino"});
  EXPECT_EQ(LeuMesmo, 0u);
  EXPECT_EQ(Leu, 1u);
  EXPECT_EQ(OrigemDepois, "");
  EXPECT_EQ(DestinoDepois, "");
}

// Without the access right each tool shows only the refusal and asks the
// server for none of its providers.
TEST(FerramentasEstoqueSemDireito, NaoMostraNemExecuta) {
  const struct {
    const char* Rotina;
    std::vector<TValorAbertura> Valores;
    const char* Provedor;
  } Casos[] = {{"AbreZeramentoEstoque", {}, "dspZeramentoestoque"},
               {"AbreReprocessaLancamentoEstoque", {TValorAbertura::DeTexto("E")}, "dspReprocessaNFEntrada"},
               {"AbreRecalculoSaldoEstoque", {}, "dspRecalculoSaldoEstoque"},
               {"AbreTransferenciaMovimentoProdutos", {}, "dspSPRTransferenciaMovimentoProduto"}};
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Rotina);
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    AbreRotina(C.Rotina, nullptr, C.Valores);
    ASSERT_EQ(Janelas.Mostrados().size(), 1u);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
    for (const std::string& P : Sessao.Pedidos()) EXPECT_EQ(P.find(C.Provedor), std::string::npos) << P;
  }
}

// A user with the right on the module's other forms only (the product
// registration, the entity transfer, the movement register) is refused the
// tools' procedures by the server.
TEST(FerramentasEstoqueSemDireito, ServidorRecusaOsProcedimentos) {
  TSessaoTelas Sessao("COMUM", TTransporte::Local);
  std::vector<std::string> Direitos;
  int Pk = 7000;
  for (const char* Form : {"CadProdutos", "TransferenciaMovimentoEntidades"})
    Direitos.push_back(
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA,"
        " EXCLUE, IMPRIME) select " +
        std::to_string(Pk++) +
        ", PK, 110, 'S', 'S', 'S', 'S', 'S'"
        " from FORMS where NOMEINTERNO = '" +
        Form + "'");
  Sessao.Executa(Direitos);
  const struct {
    const char *Modulo, *Provedor;
  } Casos[] = {{"DMLctoInventario", "dspZeramentoestoque"}, {"DMUtilitarios", "dspSPRTransferenciaMovimentoProduto"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Provedor);
    TKvSharedConnection Conexao;
    Conexao.ParentConnection = &DMClient()->SCGeralLoja;
    Conexao.ChildName = C.Modulo;
    TKvClientDataSet Procedimento;
    Procedimento.RemoteServer = &Conexao;
    Procedimento.ProviderName = C.Provedor;
    std::string Erro;
    try {
      Procedimento.FetchParams();
      Procedimento.Abre();
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, MensagemSemDireito);
  }
}

}  // namespace
