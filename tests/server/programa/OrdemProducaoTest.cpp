// The production order over the protocol: the whole nest saved in one apply
// and read back exactly, the keys the database gives the rows sent without
// one, the order deleted with every nested row, and two users changing the
// same order: the second save is refused as a conflict and keeps its edit.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Customer 10, variants 1 (made) and 2 (an input), phase 1, the two
// reasons, employee 1, tool 1 and measure 1.
const std::vector<std::string> CadastrosDaProducao = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'MOVEIS SOL', 'S', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'MESA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'TABUA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'MESA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'P2', 'TABUA')",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'CORTE')",
    "insert into MOTIVOREFUGO (PK, CODIGO, DESCRICAO) values (1, 1, 'TRINCA')",
    "insert into MOTIVOPARADAPRODUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'FALTA DE ENERGIA')",
    "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'ANA', 1)",
    "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO, CODIGOINTERNO, FK_EMPRESAS) values (1, 1, 'SERRA', 'S-1', 1)",
    "insert into MEDIDAS (PK, CODIGO, DESCRICAO, MEDIDOEM) values (1, 1, 'LARGURA', 'MM')",
};

// Every level of the nest: the level it hangs from (empty: the order), the
// key the client gives (0: none, the database's), and the values typed.
struct TNivelOrdem {
  const char* Query;
  const char* Mestre;
  int Pk;
  std::map<std::string, std::string> Valores;
};
const std::vector<TNivelOrdem> NiveisOrdem = {
    {"QOrigemProducao", "", 0, {{"FK_ENTIDADES", "10"}, {"QUANTIDADE", "100.5"}, {"OBSERVACAO", "MANUAL"}}},
    {"QFasesOrdemProducao", "", 200,
     {{"FK_FASESPRODUCAO", "1"}, {"FK_STATUSFASEPRODUCAO", "1"}, {"CODIGO", "1"}, {"PRODUCAOHORA", "12.5"},
      {"FATORCONVERSAO", "0.5"}, {"QUANTIDADEOPERACOES", "2"}, {"FASEEXTERNA", "N"}}},
    {"QProgramacaoProducao", "QFasesOrdemProducao", 300, {{"CODIGO", "1"}, {"QUANTIDADEPREVISTA", "100.5"}}},
    {"QApontamentoProducao", "QFasesOrdemProducao", 400,
     {{"QUANTIDADEPRODUZIDA", "10.125"}, {"OBSERVACAO", "TURNO 1"}, {"FK_PROGRAMACAOPRODUCAO", "300"}}},
    {"QParadaProducao", "QApontamentoProducao", 0, {{"FK_MOTIVOPARADAPRODUCAO", "1"}}},
    {"QRefugoProducao", "QApontamentoProducao", 0, {{"FK_MOTIVOREFUGO", "1"}, {"QUANTIDADE", "1.25"}}},
    {"QFuncionariosApontamento", "QApontamentoProducao", 0,
     {{"FK_FUNCIONARIOS", "1"}, {"VALORCUSTOHORA", "20"}, {"VALORCUSTOTOTAL", "50.00"}}},
    {"QResiduosProducao", "QApontamentoProducao", 0, {{"FK_GRADEPRODUTO", "2"}, {"QUANTIDADE", "0.5"}}},
    {"QOutrasDespesas", "QFasesOrdemProducao", 0,
     {{"DESCRICAO", "FRETE"}, {"QUANTIDADE", "2"}, {"VALORUNITARIO", "6.17"}, {"VALORTOTAL", "12.34"}}},
    {"QComposicaoOrdemProducao", "", 0,
     {{"FK_GRADEPRODUTO", "2"}, {"QUANTIDADE", "3.5"}, {"CODIGOITEM", "1"}, {"FK_FASESORDEMPRODUCAO", "200"}}},
    {"QFerramentasOrdemProducao", "", 0,
     {{"FK_FERRAMENTAS", "1"}, {"FK_FASESORDEMPRODUCAO", "200"}, {"OBSERVACAO", "AFIAR"}}},
    {"QControleQualidade", "", 500, {{"FK_FUNCIONARIOS", "1"}, {"OBSERVACAO", "CONFERIDO"}}},
    {"QMedidasQualidade", "QControleQualidade", 0,
     {{"FK_MEDIDAS", "1"}, {"MINIMOENCONTRADO", "1.5"}, {"MAXIMOENCONTRADO", "2.25"}}},
};

const std::map<std::string, std::string> CabecalhoOrdem = {
    {"PK", "100"},        {"CODIGO", "7"},           {"FK_EMPRESAS", "1"},
    {"FK_GRADEPRODUTO", "1"}, {"FK_STATUSORDEMPRODUCAO", "1"}, {"QUANTIDADE", "100.5"},
    {"DESCRICAOPRODUTO", "MESA"}, {"MATERIAPRIMACLIENTE", "N"}, {"PRODUCAOINTERNA", "S"},
    {"OBSERVACAO", "URGENTE"},
};

const char* const TabelasDaOrdem[] = {
    "ORIGEMPRODUCAO",         "FASESORDEMPRODUCAO", "PROGRAMACAOPRODUCAO",      "APONTAMENTOPRODUCAO",
    "PARADAPRODUCAO",         "REFUGOPRODUCAO",     "FUNCIONARIOSAPONTAMENTO",  "RESIDUOSPRODUCAO",
    "OUTRASDESPESASPRODUCAO", "COMPOSICAOORDEMPRODUCAO", "FERRAMENTASORDEMPRODUCAO", "CONTROLEQUALIDADE",
    "MEDIDASCONTROLEQUALIDADE",
};

// One user's view of the order: the nest of order Pk of company 1 on its
// own connection.
struct TSessaoOrdem {
  explicit TSessaoOrdem(const TServidorTeste& Servidor) : Conexao(Servidor.Conecta()) {
    EntraComoAdministrador(*Conexao);
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMCadOrdemProducao";
  }
  void Abre(int Pk) {
    Detalhes.clear();
    Ordem = std::make_unique<TKvClientDataSet>();
    Ordem->RemoteServer = &Modulo;
    Ordem->ProviderName = "dspOrdemProducao";
    Ordem->FetchParams();
    Ordem->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk);
    Ordem->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    Ordem->Abre();
    for (const TNivelOrdem& N : NiveisOrdem) {
      auto& D = Detalhes[N.Query];
      D = std::make_unique<TKvClientDataSet>();
      TClientDataSet& Mestre = *N.Mestre ? static_cast<TClientDataSet&>(*Detalhes[N.Mestre]) : *Ordem;
      D->SetDataSetField(&Mestre.FieldByName(N.Query));
    }
  }

  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
  std::unique_ptr<TKvClientDataSet> Ordem;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
};

class OrdemProducaoServidor : public ::testing::Test {
protected:
  void SetUp() override { Executa(Banco.Banco, CadastrosDaProducao); }

  // The order with a row at every level, as the forms type it.
  void DigitaOrdem() {
    Usuario.Abre(100);
    Usuario.Ordem->Append();
    for (const auto& [Campo, Texto] : CabecalhoOrdem) Usuario.Ordem->FieldByName(Campo).SetAsString(Texto);
    Usuario.Ordem->FieldByName("DATAEMISSAO").SetValue(TValor::Data(EncodeDate(2026, 3, 10)));
    Usuario.Ordem->FieldByName("DATALIMITEPRODUCAO").SetValue(TValor::Data(EncodeDate(2026, 4, 30)));
    for (const TNivelOrdem& N : NiveisOrdem) {
      TKvClientDataSet& D = *Usuario.Detalhes[N.Query];
      D.Append();
      if (N.Pk) D.FieldByName("PK").SetAsInteger(N.Pk);
      for (const auto& [Campo, Texto] : N.Valores) D.FieldByName(Campo).SetAsString(Texto);
      D.Post();
      for (const auto& [Campo, Texto] : N.Valores) Digitado[N.Query][Campo] = D.FieldByName(Campo).AsString();
    }
    Usuario.Ordem->Post();
    for (const auto& [Campo, Texto] : CabecalhoOrdem) Digitado[""][Campo] = Usuario.Ordem->FieldByName(Campo).AsString();
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  TSessaoOrdem Usuario{Servidor};
  std::map<std::string, std::map<std::string, std::string>> Digitado;
};

}  // namespace

TEST_F(OrdemProducaoServidor, PacoteGravadoNumaSoAplicacaoELidoIgual) {
  DigitaOrdem();
  ASSERT_TRUE(Usuario.Ordem->GravaComTransacao()) << Usuario.Ordem->UltimoErro();

  EXPECT_EQ(Linhas(Banco.Banco, "select QUANTIDADE, CODIGO, DATALIMITEPRODUCAO from ORDEMPRODUCAO"),
            (TLinhas{{"100.500000", "7", "30/04/2026"}}));
  EXPECT_EQ(Valor("select VALORTOTAL from OUTRASDESPESASPRODUCAO"), "12.34");
  for (const char* Tabela : TabelasDaOrdem) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Valor(std::string("select count(*) || ' ' || count(PK) from ") + Tabela), "1 1");
  }

  Usuario.Abre(100);
  ASSERT_EQ(Usuario.Ordem->RecordCount(), 1);
  for (const auto& [Campo, Texto] : CabecalhoOrdem)
    EXPECT_EQ(Usuario.Ordem->FieldByName(Campo).AsString(), Digitado[""][Campo]) << Campo;
  for (const TNivelOrdem& N : NiveisOrdem) {
    SCOPED_TRACE(N.Query);
    TKvClientDataSet& D = *Usuario.Detalhes[N.Query];
    ASSERT_EQ(D.RecordCount(), 1);
    EXPECT_FALSE(D.FieldByName("PK").IsNull());
    if (N.Pk) {
      EXPECT_EQ(D.FieldByName("PK").AsInteger(), N.Pk);
    }
    for (const auto& [Campo, Texto] : N.Valores) EXPECT_EQ(D.FieldByName(Campo).AsString(), Digitado[N.Query][Campo]);
  }
  EXPECT_EQ(Usuario.Ordem->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(Usuario.Ordem->FieldByName("DESCRICAOSTATUSORDEMPRODUCAO").AsString(), "Em Aberto");
  EXPECT_EQ(Usuario.Detalhes["QFasesOrdemProducao"]->FieldByName("DESCRICAO").AsString(), "CORTE");
  EXPECT_EQ(Usuario.Detalhes["QApontamentoProducao"]->FieldByName("NOMESFUNCIONARIOS").AsString(), "ANA;");
  EXPECT_EQ(Usuario.Detalhes["QFuncionariosApontamento"]->FieldByName("NOMEFUNCIONARIO").AsString(), "ANA");
  EXPECT_EQ(Usuario.Detalhes["QRefugoProducao"]->FieldByName("DESCRICAOMOTIVOREFUGO").AsString(), "TRINCA");
  EXPECT_EQ(Usuario.Detalhes["QParadaProducao"]->FieldByName("DESCRICAOPARADAPRODUCAO").AsString(),
            "FALTA DE ENERGIA");
  EXPECT_EQ(Usuario.Detalhes["QResiduosProducao"]->FieldByName("CODIGOPRODUTO").AsString(), "P2");
  EXPECT_EQ(Usuario.Detalhes["QComposicaoOrdemProducao"]->FieldByName("CODIGOPRODUTO").AsString(), "P2");
  EXPECT_EQ(Usuario.Detalhes["QFerramentasOrdemProducao"]->FieldByName("CODIGOINTERNO").AsString(), "S-1");
  EXPECT_EQ(Usuario.Detalhes["QMedidasQualidade"]->FieldByName("MEDIDOEM").AsString(), "MM");
  EXPECT_EQ(Usuario.Detalhes["QOrigemProducao"]->FieldByName("NOME").AsString(), "MOVEIS SOL");

  // Deleting the order takes every nested row.
  Usuario.Ordem->Delete();
  ASSERT_TRUE(Usuario.Ordem->GravaComTransacao()) << Usuario.Ordem->UltimoErro();
  EXPECT_EQ(Valor("select count(*) from ORDEMPRODUCAO"), "0");
  for (const char* Tabela : TabelasDaOrdem) EXPECT_EQ(Valor(std::string("select count(*) from ") + Tabela), "0") << Tabela;
}

// Two users open the order and change it: the first save lands; the second,
// changing what the first changed (the header and a schedule row), is
// refused as a conflict, its rows still in edit, the stored order the
// first's. Saved again after reading the order anew, it lands.
TEST_F(OrdemProducaoServidor, SegundaGravacaoSimultaneaEhConflito) {
  DigitaOrdem();
  ASSERT_TRUE(Usuario.Ordem->GravaComTransacao()) << Usuario.Ordem->UltimoErro();
  TSessaoOrdem Outro(Servidor);
  Usuario.Abre(100);
  Outro.Abre(100);
  const auto Altera = [](TSessaoOrdem& S, const char* Observacao, const char* Prevista) {
    S.Ordem->Edit();
    S.Ordem->FieldByName("OBSERVACAO").SetAsString(Observacao);
    S.Ordem->Post();
    TKvClientDataSet& Programacao = *S.Detalhes["QProgramacaoProducao"];
    Programacao.Edit();
    Programacao.FieldByName("QUANTIDADEPREVISTA").SetAsString(Prevista);
    Programacao.Post();
  };
  Altera(Usuario, "PRIMEIRO", "60");
  Altera(Outro, "SEGUNDO", "70");
  ASSERT_TRUE(Usuario.Ordem->GravaComTransacao()) << Usuario.Ordem->UltimoErro();
  try {
    Outro.Ordem->GravaComTransacao();
    ADD_FAILURE() << "a segunda gravação não foi recusada";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("Registro alterado por outro usuário"), std::string::npos) << E.what();
  }
  EXPECT_GT(Outro.Ordem->ChangeCount(), 0);
  EXPECT_EQ(Outro.Ordem->FieldByName("OBSERVACAO").AsString(), "SEGUNDO");
  EXPECT_EQ(Linhas(Banco.Banco, "select O.OBSERVACAO, P.QUANTIDADEPREVISTA from ORDEMPRODUCAO O, PROGRAMACAOPRODUCAO P"),
            (TLinhas{{"PRIMEIRO", "60.000000"}}));

  Outro.Abre(100);
  Altera(Outro, "SEGUNDO", "70");
  ASSERT_TRUE(Outro.Ordem->GravaComTransacao()) << Outro.Ordem->UltimoErro();
  EXPECT_EQ(Linhas(Banco.Banco, "select O.OBSERVACAO, P.QUANTIDADEPREVISTA from ORDEMPRODUCAO O, PROGRAMACAOPRODUCAO P"),
            (TLinhas{{"SEGUNDO", "70.000000"}}));
}

// The generator over the protocol: the delivery of a sales order item of
// company 1 makes its order, answered by key, which the order's nest reads
// with its phase, schedule and origin; a second run makes none.
TEST_F(OrdemProducaoServidor, GeracaoPeloPedidoPeloProvedor) {
  Executa(Banco.Banco,
          {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (1, 1, 10, 900, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 1, 1, 8)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (1, 1, 1, '2026-04-01', 8)"});
  const auto Gera = [&](int Item) {
    TKvClientDataSet Gerador;
    Gerador.RemoteServer = &Usuario.Modulo;
    Gerador.ProviderName = "dspGeraOPPeloPedidoVenda";
    Gerador.FetchParams();
    Gerador.Params.ParamByName("iPkItem").Value = TValor::Inteiro32(Item);
    Gerador.Abre();
    std::vector<int> Chaves;
    for (Gerador.First(); !Gerador.Eof(); Gerador.Next()) Chaves.push_back(Gerador.FieldByName("IRESULT").AsInteger());
    return Chaves;
  };
  const std::vector<int> Chaves = Gera(1);
  ASSERT_EQ(Chaves.size(), 1u);
  EXPECT_EQ(Gera(1), std::vector<int>{});
  Usuario.Abre(Chaves[0]);
  ASSERT_EQ(Usuario.Ordem->RecordCount(), 1);
  EXPECT_EQ(Usuario.Ordem->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(Usuario.Detalhes["QFasesOrdemProducao"]->RecordCount(), 1);
  EXPECT_EQ(Usuario.Detalhes["QProgramacaoProducao"]->RecordCount(), 1);
  EXPECT_EQ(Usuario.Detalhes["QOrigemProducao"]->FieldByName("NUMEROPEDIDOVENDA").AsString(), "900");
  EXPECT_EQ(Valor("select QUANTIDADE from ORDEMPRODUCAO"), "8.000000");
}
