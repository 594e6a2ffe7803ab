// The numbering parameters' screen over the server: the list the company
// sees, the scope decided on "Grava", the duplicate check and the start.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "server/dbadmin/AdministraBanco.h"
#include "server/dbadmin/DadosDemonstracao.h"
#include "tests/forms/SessaoTelas.h"

namespace {

std::string Tipo(const char* Descricao) {
  return std::string("(select PK from TIPOCADASTRO where DESCRICAO = '") + Descricao + "')";
}

// Company 1 of group 1. Parameters of kinds 7, 49 and 76, of company 2,
// of group 1 (REGIÃO) and of no scope (TIPO CONTATOS).
class ParametrosCodigos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA) values (49, 'OUTRO', 'S', 'N')",
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (1, 1, 7, 'S')",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (2, 1, 49, 'S')",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (3, 1, 76, 'S')",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (4, 2, " +
            Tipo("CAIXAS") + ", 'S')",
        "insert into PARAMETRONUMERACAO (PK, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (5, 1, " + Tipo("REGIÃO") + ", 'S', 10)",
        "insert into PARAMETRONUMERACAO (PK, FK_TIPOCADASTRO, SEQUENCIAL) values (6, " + Tipo("TIPO CONTATOS") +
            ", 'N')",
        "alter sequence G_PARAMETRONUMERACAO restart with 100",
        "insert into REGIAO (PK, FK_GRUPOEMPRESAS, DESCRICAO) values (1, 1, 'NORTE')",
    });
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadParametrosCodigosCadastros"));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const std::string& Botao) {
    auto* B = TDriverSemJanela::Procura<TCustomButton>(*Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  TField& Campo(const std::string& Nome) { return Tela->DataSet().FieldByName(Nome); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(ParametrosCodigos, ListaOsVisiveisComASequenciaAtual) {
  std::set<int> Pks;
  for (Tela->DataSet().First(); !Tela->DataSet().Eof(); Tela->DataSet().Next()) Pks.insert(Campo("Pk").AsInteger());
  EXPECT_EQ(Pks, (std::set<int>{5, 6}));
  Tela->DataSet().First();
  EXPECT_EQ(Campo("Descricao").AsString(), "REGIÃO");
  EXPECT_EQ(Campo("Sequencia").AsInteger(), 10);
}

TEST_F(ParametrosCodigos, GravaDecideOEscopoERecusaRepetido) {
  const struct {
    const char* Tipo;
    const char* Escopo;  // FK_EMPRESAS/FK_GRUPOEMPRESAS saved
  } Casos[] = {
      {"CANAL DE CONTATO", "null/null"},  // used by neither company nor group
      {"GRUPO ENTIDADES", "null/1"},      // used by groups, the company has one
      {"CAIXAS", "1/null"},               // used by companies
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Clica("BtnInclue");
    Campo("FK_TipoCadastro").SetAsInteger(std::stoi(Sessao.Valor(std::string("select PK from TIPOCADASTRO where DESCRICAO = '") +
                                                         C.Tipo + "'")));
    Clica("BtnGrava");
    EXPECT_EQ(Sessao.Valor(std::string("select coalesce(FK_EMPRESAS, 'null') || '/' || coalesce(FK_GRUPOEMPRESAS, 'null')"
                                " || ' ' || SEQUENCIAL from PARAMETRONUMERACAO where PK >= 100 and FK_TIPOCADASTRO = ") +
                    Tipo(C.Tipo)),
              std::string(C.Escopo) + " S");
  }

  // A second parameter of a kind the company sees, of its group here.
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnInclue");
  Campo("FK_TipoCadastro").SetAsInteger(std::stoi(Sessao.Valor("select PK from TIPOCADASTRO where DESCRICAO = 'REGIÃO'")));
  Clica("BtnGrava");
  ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
  EXPECT_EQ(Sessao.Valor("select count(*) from PARAMETRONUMERACAO where FK_TIPOCADASTRO = " + Tipo("REGIÃO")), "1");
}

TEST_F(ParametrosCodigos, SemCodigoAutomaticoInicioZero) {
  Clica("BtnInclue");
  Campo("FK_TipoCadastro").SetAsInteger(std::stoi(Sessao.Valor("select PK from TIPOCADASTRO where DESCRICAO = 'MARCAS'")));
  Campo("UltimoNumero").SetAsInteger(50);
  auto* Sequencial = dynamic_cast<TCustomCheckBox*>(Tela->ControleDoCampo("Sequencial"));
  ASSERT_NE(Sequencial, nullptr);
  ASSERT_TRUE(Sequencial->Checked());
  Sequencial->Click();
  EXPECT_FALSE(Tela->ControleDoCampo("UltimoNumero")->Enabled());
  EXPECT_EQ(Campo("UltimoNumero").AsInteger(), 0);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select SEQUENCIAL || ' ' || ULTIMONUMERO from PARAMETRONUMERACAO where FK_TIPOCADASTRO = " +
                  Tipo("MARCAS")),
            "N 0");
}

// Every registration whose record toolbar names a numbering register, in
// the demonstration database: the register exists, its use of companies
// and groups is the screen's scope, and a row the screen would insert
// without a code takes the next one of the series (from 500 here).
TEST(NumeracaoCadastros, CadaCadastroNumeradoGanhaCodigo) {
  TSessaoTelas Sessao;
  Sessao.Executa(DivideScript(ScriptDemonstracao));
  Sessao.Executa({"update PARAMETRONUMERACAO set ULTIMONUMERO = 500"});
  int Casos = 0;
  for (const DefinicaoTela* T : TelasDasAreas()) {
    const DefinicaoBarra& B = T->Barra;
    if (B.Numeracao.empty()) continue;
    SCOPED_TRACE(T->Classe + " " + B.Numeracao);
    ++Casos;
    const TLinhas Tipo = Sessao.Linhas("select UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA from TIPOCADASTRO"
                                       " where DESCRICAO = '" + B.Numeracao + "'");
    ASSERT_EQ(Tipo.size(), 1u);
    EXPECT_EQ(Tipo[0][1] == "S", T->Escopo == TEscopoEmpresa::Grupo);
    EXPECT_EQ(Tipo[0][0] == "S", T->Escopo != TEscopoEmpresa::Nenhum);
    Sessao.Executa({"delete from KV_SEQUENCIA"});
    // The row as the screen's scope writes it, its required columns filled.
    std::string Colunas = "PK", Valores = "987654";
    const auto Coluna = [&](const std::string& Nome, const std::string& Valor) {
      Colunas += ", " + Nome;
      Valores += ", " + Valor;
    };
    if (T->Escopo == TEscopoEmpresa::Grupo) Coluna("FK_GRUPOEMPRESAS", "1");
    if (T->Escopo == TEscopoEmpresa::Empresa) Coluna("FK_EMPRESAS", "1");
    const TLinhas Exigidas = Sessao.Linhas(
        "select trim(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE from RDB$RELATION_FIELDS R"
        " join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
        " where R.RDB$RELATION_NAME = '" + B.Tabela + "' and coalesce(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG) = 1"
        " and R.RDB$DEFAULT_SOURCE is null and F.RDB$DEFAULT_SOURCE is null and R.RDB$FIELD_NAME <> 'PK'");
    for (const auto& E : Exigidas) {
      const int TipoCampo = std::stoi(E[1]);
      Coluna(E[0], TipoCampo == 12 ? "current_date" : TipoCampo == 14 || TipoCampo == 37 ? "'X'" : "1");
    }
    Sessao.Executa({"insert into " + B.Tabela + " (" + Colunas + ") values (" + Valores + ")"});
    EXPECT_EQ(Sessao.Valor("select " + B.CampoChave + " from " + B.Tabela + " where PK = 987654"), "500");
    Sessao.Executa({"delete from " + B.Tabela + " where PK = 987654"});
  }
  EXPECT_GT(Casos, 0);
}

}  // namespace
