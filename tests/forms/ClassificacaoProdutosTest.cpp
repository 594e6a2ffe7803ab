// The registrations that classify products, driven through their record
// toolbar by component names over a real database.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class ClassificacaoProdutos : public ::testing::Test {
protected:
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// A brand's code is refused when any brand holds it, whichever company
// made it; a new brand takes its key from the brands' generator.
TEST_F(ClassificacaoProdutos, CodigoDaMarcaUnicoEmTodasAsEmpresas) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (900, 5, 'EXISTENTE', 'EXI')",
                  "alter sequence G_MARCAS restart with 40"});
  auto Tela = Abre("TCadMarcas");
  EXPECT_EQ(Tela->DataSet().FieldByName("CODIGO").AsString(), "5");
  for (const char* Codigo : {"5", "6"}) {
    SCOPED_TRACE(Codigo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Tela->DataSet().FieldByName("CODIGO").SetAsString(Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("NOVA");
    Tela->DataSet().FieldByName("SIGLA").SetAsString("NV");
    Clica(*Tela, "BtnGrava");
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código já existe"});
  EXPECT_EQ(Sessao.Valor("select list(PK || ':' || CODIGO || ':' || SIGLA, ' ')"
                         " from (select * from MARCAS order by PK)"),
            "41:6:NV 900:5:EXI");
}

// A measure needs its description and instrument; a new one is keyed by the
// measures' generator.
TEST_F(ClassificacaoProdutos, MedidaComInstrumentoEChaveDoGerador) {
  Sessao.Executa({"alter sequence G_MEDIDAS restart with 70"});
  auto Tela = Abre("TCadMedidas");
  Clica(*Tela, "BtnInclue");
  Tela->DataSet().FieldByName("CODIGO").SetAsString("3");
  Tela->DataSet().FieldByName("DESCRICAO").SetAsString("DIÂMETRO");
  Tela->DataSet().FieldByName("MEDIDOEM").SetAsString("MM");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from MEDIDAS"), "0");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  Tela->DataSet().FieldByName("INSTRUMENTOMEDICAO").SetAsString("PAQUÍMETRO");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select PK || ':' || CODIGO || ':' || MEDIDOEM || ':' || INSTRUMENTOMEDICAO from MEDIDAS"),
            "71:3:MM:PAQUÍMETRO");
}

// Group types and groups keep their codes unique within the company or its
// group: another group's code is free, and a new row belongs to the group.
TEST_F(ClassificacaoProdutos, CodigoDoGrupoUnicoNaEmpresaOuGrupo) {
  Sessao.Executa({"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
                  "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (901, 1, 12, 'DO GRUPO')",
                  "insert into TIPOSGRUPOPRODUTO (PK, FK_EMPRESAS, CODIGO, NOME) values (902, 1, 15, 'DA EMPRESA')",
                  "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (903, 2, 14, 'ALHEIO')",
                  "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO,"
                  " TOTALIZADOR) values (901, 1, 901, 12, 'DO GRUPO', 'N')",
                  "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO,"
                  " TOTALIZADOR) values (902, 1, 901, 15, 'DA EMPRESA', 'N')",
                  "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO,"
                  " TOTALIZADOR) values (903, 2, 903, 14, 'ALHEIO', 'N')",
                  "alter sequence G_TIPOSGRUPOPRODUTO restart with 50",
                  "alter sequence G_GRUPOPRODUTOS restart with 60"});
  const struct {
    const char *Classe, *Tabela, *Descricao;
  } Telas[] = {{"TCadTiposGrupoProdutos", "TIPOSGRUPOPRODUTO", "NOME"},
               {"TCadGrupoProdutos", "GRUPOPRODUTOS", "DESCRICAO"}};
  const struct {
    const char* Codigo;
    bool Recusado;
  } Casos[] = {{"12", true}, {"15", true}, {"14", false}};
  for (const auto& T : Telas) {
    SCOPED_TRACE(T.Classe);
    auto Tela = Abre(T.Classe);
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Codigo);
      if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
      Tela->DataSet().FieldByName("CODIGO").SetAsString(C.Codigo);
      Tela->DataSet().FieldByName(T.Descricao).SetAsString("NOVO");
      if (std::string(T.Tabela) == "GRUPOPRODUTOS")
        Tela->DataSet().FieldByName("FK_TIPOSGRUPOPRODUTOS").SetAsInteger(901);
      const size_t Antes = Roteiro.Textos().size();
      Clica(*Tela, "BtnGrava");
      EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
      if (C.Recusado) {
        EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
      }
    }
    EXPECT_EQ(Sessao.Valor(std::string("select list(PK || ':' || coalesce(FK_EMPRESAS, 0) || '/' || FK_GRUPOEMPRESAS, ' ')"
                                       " from ") + T.Tabela + " where " + T.Descricao + " = 'NOVO'"),
              std::string(T.Tabela) == "GRUPOPRODUTOS" ? "61:0/1" : "51:0/1");
  }
}

// A new group is not a totalizer; its type is chosen by code among the
// types of the company's group.
TEST_F(ClassificacaoProdutos, GrupoNovoComTipoDoGrupoDeEmpresas) {
  Sessao.Executa({"insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (901, 1, 7, 'LINHA')",
                  "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (902, 1, 8, 'COR')"});
  auto Tela = Abre("TCadGrupoProdutos");
  Clica(*Tela, "BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("TOTALIZADOR").AsString(), "N");
  Tela->DataSet().FieldByName("CODIGO").SetAsString("1");
  Tela->DataSet().FieldByName("DESCRICAO").SetAsString("AZUL");
  auto* Tipo = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCFK_TiposGrupoProdutos");
  ASSERT_NE(Tipo, nullptr);
  Tipo->AtribuiText("8");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select FK_TIPOSGRUPOPRODUTOS || ':' || TOTALIZADOR from GRUPOPRODUTOS"), "902:N");
}

}  // namespace
