// The settings catalogue against the configuration tables of a fresh database.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/cadastros/ConfiguracoesEmpresa.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Firebird's field types: 7 smallint, 8 integer, 12 date, 13 time, 37 varchar.
struct TColunaBanco {
  // Tamanho counts characters and is 0 for types that are not text. Escala is positive here, as
  // the query turns its sign. The order of the fields is that of the columns read below.
  int Tipo, Tamanho, Precisao, Escala;
};

// The result is keyed by the column name in capitals; a table that does not exist gives an empty
// map, not an error.
std::map<std::string, TColunaBanco> ColunasDaTabela(TKvDataBase& Banco, const std::string& Tabela) {
  std::map<std::string, TColunaBanco> R;
  // The type of a column is kept in the field definition it points to, hence the join. Firebird
  // stores the scale as a negative number, so two decimals, kept as -2, become 2. The names are
  // trimmed because the system tables pad them, and the table name is put in capitals, as Firebird
  // stores unquoted names.
  for (const auto& L : Linhas(Banco,
                              "select trim(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, coalesce(F.RDB$CHARACTER_LENGTH, 0),"
                              " coalesce(F.RDB$FIELD_PRECISION, 0), -coalesce(F.RDB$FIELD_SCALE, 0)\n"
                              "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
                              "where RF.RDB$RELATION_NAME = :TABELA",
                              {TValor::Texto(Utf8::Maiusculas(Tabela))}))
    R[L[0]] = {std::stoi(L[1]), std::stoi(L[2]), std::stoi(L[3]), std::stoi(L[4])};
  return R;
}

// Calculated and derived settings have no column of their own in the configuration tables, so
// looking for one would always fail.
bool EhColuna(const TConfiguracaoEmpresa& C) {
  return C.Origem != TOrigemConfiguracao::Calculado && C.Origem != TOrigemConfiguracao::Derivado;
}

void ConfereTipo(const TConfiguracaoEmpresa& C, const TColunaBanco& B) {
  switch (C.Tipo) {
    case TTipoConfiguracao::Texto:
      EXPECT_EQ(B.Tipo, 37);
      // A credential needs a column of 500 whatever size the catalogue gives. For other texts a
      // size of 0 stands for TamanhoTextoPadrao.
      if (C.Credencial)
        EXPECT_EQ(B.Tamanho, 500);
      else
        EXPECT_EQ(B.Tamanho, C.Tamanho ? C.Tamanho : TamanhoTextoPadrao);
      break;
    // The storage type is not compared: Firebird keeps a numeric as a smaller or larger integer
    // according to its precision, so precision and scale are what identify it.
    case TTipoConfiguracao::Numerico:
      EXPECT_EQ(B.Precisao, C.Tamanho);
      EXPECT_EQ(B.Escala, C.Escala);
      break;
    case TTipoConfiguracao::Smallint: EXPECT_EQ(B.Tipo, 7); break;
    // A key is stored as a plain integer, so both kinds ask for the same column type.
    case TTipoConfiguracao::Inteiro:
    case TTipoConfiguracao::Chave: EXPECT_EQ(B.Tipo, 8); break;
    case TTipoConfiguracao::Data: EXPECT_EQ(B.Tipo, 12); break;
    case TTipoConfiguracao::Hora: EXPECT_EQ(B.Tipo, 13); break;
  }
}

// The comparison runs both ways: a setting without a column and a column without a setting both
// fail. A new column therefore needs its catalogue entry in the same change.
TEST(ConfiguracoesEmpresa, CadaColunaExisteComOTipoDoCatalogoENenhumaOutra) {
  TBancoTeste B(BancoModelo());
  for (const char* Tabela : TabelasConfiguracao()) {
    SCOPED_TRACE(Tabela);
    std::map<std::string, TColunaBanco> Colunas = ColunasDaTabela(B.Banco, Tabela);
    // An empty map means that the table name is wrong. Going on would report each of its settings
    // as missing and hide that cause.
    ASSERT_FALSE(Colunas.empty());
    std::set<std::string> Catalogadas;
    for (const TConfiguracaoEmpresa& C : ConfiguracoesEmpresa()) {
      // The catalogue writes names in mixed case and the database in capitals, so tables are
      // matched without case and columns are put in capitals.
      if (!Utf8::IguaisSemCaixa(C.Tabela, Tabela) || !EhColuna(C)) continue;
      SCOPED_TRACE(C.Coluna);
      const std::string Coluna = Utf8::Maiusculas(C.Coluna);
      // insert gives false in second when the name is already there, which reveals a column
      // catalogued twice for one table.
      EXPECT_TRUE(Catalogadas.insert(Coluna).second) << "repetida";
      const auto It = Colunas.find(Coluna);
      if (It == Colunas.end()) {
        // The failure does not stop the test, so one run lists every missing column; only the type
        // check, which needs the column, is skipped.
        ADD_FAILURE() << "não existe na tabela";
        continue;
      }
      ConfereTipo(C, It->second);
    }
    // The row's own key and its company are no settings and are left out. Comparing the set with
    // an empty one makes a failure print the names of the columns left over.
    std::set<std::string> Sobram;
    for (const auto& [Nome, Coluna] : Colunas)
      if (Nome != "PK" && Nome != "FK_EMPRESAS" && !Catalogadas.contains(Nome)) Sobram.insert(Nome);
    EXPECT_EQ(Sobram, std::set<std::string>{});
  }
}

// These rules concern the catalogue alone and need no database.
TEST(ConfiguracoesEmpresa, ValoresCodificadosEChavesCompletos) {
  int Credenciais = 0;
  for (const TConfiguracaoEmpresa& C : ConfiguracoesEmpresa()) {
    SCOPED_TRACE(C.Coluna);
    // A key setting has to name the table it points to.
    if (C.Tipo == TTipoConfiguracao::Chave) {
      EXPECT_STRNE(C.TabelaChave, "");
    }
    // A yes/no setting is one character, "S" or "N".
    if (C.SimNao) {
      EXPECT_EQ(C.Tamanho, 1);
    }
    for (const TOpcaoConfiguracao& O : C.Opcoes) {
      EXPECT_STRNE(O.Legenda, "");
      if (C.Tipo == TTipoConfiguracao::Texto) {
        // Measured in characters, as the column is. A text setting with options must state its
        // size: with 0, the mark of the default size, any code that is not empty fails here.
        EXPECT_LE(Utf8::Tamanho(O.Codigo), C.Tamanho);
      }
    }
    // The flag counts as 1 or 0. Adding or removing a credential means changing the total below as
    // well.
    Credenciais += C.Credencial;
  }
  EXPECT_EQ(Credenciais, 7);
}

// The store settings row's name of a setting.
std::string NomeNaLinha(const TConfiguracaoEmpresa& C) {
  // These two columns appear in the store row under longer names; looked up by the column's name
  // they would not match. The other settings keep theirs.
  if (Utf8::IguaisSemCaixa(C.Coluna, "FK_MoedaReajuste")) return "FK_MoedaReajusteContrato";
  if (Utf8::IguaisSemCaixa(C.Coluna, "FK_MoedaCobranca")) return "FK_MoedaCobrancaContrato";
  return C.Coluna;
}

// The columns the store row derives from the company and other rows.
const char* const Derivadas[] = {
    "ALTERARATEIOLANCAMENTO", "UTILIZARATEIOCENTROCUSTO", "UTILIZARATEIOAREAS", "UTILIZACLASSFINANCEIRA",
    "IntegraComContabilidade", "TamanhoNumeroTitulo", "ApropAreaObrigatorio", "ApropCentroCustoObrigatorio",
    "ApropClassFinanObrigatorio", "MascaraClassFinanceira", "UsaTipoDocumento", "UsaValorDescontoTitulo",
    "UsaValorCreditoTitulo", "FK_EstoqueSaidaMP", "FK_EstoqueEntradaMP", "FK_EstoqueSEntradaProdAcabado",
    "Fk_EstoqueSaida", "DescricaoTipoGrade1", "DescricaoTipoGrade2", "DescricaoTabelaPreco1",
    "DescricaoTabelaPreco2", "FormulaPrecoNaVenda", "TipoEmpresa", "SimplesNacional", "UFEmpresa", "DATABANCO"};

// Turns the lookup into text, so that one comparison tells a field that exists from the message of
// one that does not. An exception of another kind is not caught and fails the test.
std::string ErroDoCampo(const std::string& Nome) {
  try {
    CampoConfiguracaoLoja(Nome);
  } catch (const EDatabaseError& E) {
    return E.what();
  }
  return "sem erro";
}

// Company 1 of the test database, without configuration rows.
class LinhaLoja : public ::testing::Test {
protected:
  // The session, a member, already exists when this runs, so the data module can load its row from
  // the test's database.
  void SetUp() override {
    CriaDMKovraLoja();
    RecarregaConfiguracaoLoja();
  }
  // Runs before the session is destroyed, so the module is gone while its connection still exists.
  void TearDown() override { LiberaDMKovraLoja(); }
  TSessaoTelas Sessao;
};

TEST_F(LinhaLoja, TemCadaColunaDoCatalogoNulaSemConfiguracao) {
  // One row is expected even with no configuration saved; the settings are then null fields, not a
  // missing row.
  ASSERT_EQ(DMKovraLoja()->cdsConfiguracaoLoja.RecordCount(), 1);
  for (const TConfiguracaoEmpresa& C : ConfiguracoesEmpresa()) {
    if (!C.NaLinha) continue;
    SCOPED_TRACE(C.Coluna);
    // Fatal, because reading the field on the next line would throw if it were not there.
    ASSERT_EQ(ErroDoCampo(NomeNaLinha(C)), "sem erro");
    EXPECT_TRUE(CampoConfiguracaoLoja(NomeNaLinha(C)).IsNull());
    if (C.SimNao) {
      // A null flag must not read as "S": with nothing saved, the option is off.
      EXPECT_NE(CampoConfiguracaoLoja(C.Coluna).AsString(), "S");
    }
  }
  // Only the presence of the derived columns is checked here; the test below follows the values of
  // five of them and of the database date.
  for (const char* Coluna : Derivadas) EXPECT_EQ(ErroDoCampo(Coluna), "sem erro") << Coluna;
  // The message has to name the column asked for, so that a mistyped name can be found.
  EXPECT_NE(ErroDoCampo("ColunaQueNaoHa").find("ColunaQueNaoHa"), std::string::npos);

  // A flag saved blank reads "N".
  Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, USACAIXA) values (1, 1, ' ')"});
  RecarregaConfiguracaoLoja();
  EXPECT_NE(CampoConfiguracaoLoja("UsaCaixa").AsString(), "S");

  // A company key that names no company is none of the user's: the server
  // refuses its row, and the store's settings have none.
  EXPECT_THROW(KvAmbiente().SelecionaEmpresa(99), EErroServidor);
  RecarregaConfiguracaoLoja();
  EXPECT_TRUE(DMKovraLoja()->cdsConfiguracaoLoja.IsEmpty());
  // Puts company 1 back as the current one after the refused selection.
  KvAmbiente().SelecionaEmpresa(1);
}

TEST_F(LinhaLoja, DerivadasSeguemSuasOrigens) {
  // Parents come before the rows that point to them, and each source comes in two versions to
  // switch between. The links go two steps: billing points to portfolio 70, which belongs to
  // account 7, so the store row should show account 7.
  Sessao.Executa({
      "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
      "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (8, 1)",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE) values (70, 7)",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE) values (80, 8)",
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO) values (3, 3, 'Loja')",
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO) values (4, 4, 'Depósito')",
      "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1) values (30, 3)",
      "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1) values (40, 4)",
      "insert into TABELAPRECOVENDA (PK, DESCRICAO) values (5, 'Varejo')",
      "insert into TABELAPRECOVENDA (PK, DESCRICAO) values (6, 'Atacado')",
      "insert into FORMULAS (PK, FORMULA) values (9, 'CUSTO * 2')",
      "insert into FORMULAS (PK, FORMULA) values (10, 'CUSTO * 3')",
      "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_CARTEIRACONTACORRENTE) values (1, 1, 70)",
      "insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUESAIDA) values (1, 1, 30)",
      "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1, FK_FORMULAPRECONAVENDA)"
      " values (1, 1, 5, 9)",
      "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
  });
  // Each case changes one source and checks the column derived from it. No case touches the source
  // of another, so their order is free.
  const struct {
    const char* Mudanca;
    const char* Coluna;
    const char* Antes;
    const char* Depois;
  } Casos[] = {
      {"update CONFIGURACAOFATURAMENTO set FK_CARTEIRACONTACORRENTE = 80", "Fk_ContaCorrente", "7", "8"},
      {"update CONFIGURACAOESTOQUE set FK_OPFISICAESTOQUESAIDA = 40", "Fk_EstoqueSaida", "3", "4"},
      {"update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = 6", "DescricaoTabelaPreco1", "Varejo", "Atacado"},
      {"update CONFIGURACAOVENDAS set FK_FORMULAPRECONAVENDA = 10", "FormulaPrecoNaVenda", "CUSTO * 2", "CUSTO * 3"},
      {"update EMPRESAS set FK_ESTADOS = 33 where PK = 1", "UFEmpresa", "SP", "RJ"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Coluna);
    // The row loaded in SetUp is older than the inserts above, so it is read again before the
    // first value is checked.
    RecarregaConfiguracaoLoja();
    EXPECT_EQ(CampoConfiguracaoLoja(C.Coluna).AsString(), C.Antes);
    Sessao.Executa({C.Mudanca});
    RecarregaConfiguracaoLoja();
    EXPECT_EQ(CampoConfiguracaoLoja(C.Coluna).AsString(), C.Depois);
  }
  // A date is the count of days since 1899-12-30, so 1900-01-01 is 2. The expected value comes
  // from the database's own clock, and having no fraction it also shows that DATABANCO carries no
  // time.
  EXPECT_EQ(CampoConfiguracaoLoja("DATABANCO").AsDateTime(),
            std::stod(Sessao.Linhas("select datediff(day from date '1899-12-30' to current_date) from KVDUAL")[0][0]));
}

}  // namespace
