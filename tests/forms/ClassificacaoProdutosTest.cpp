// The registrations that classify products, driven through their record
// toolbar by component names over a real database.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// The fixture seeds nothing, so each test inserts the rows it needs before opening a screen. The
// generated keys are made predictable by restarting a sequence: after a restart with 40, the first
// key a screen takes is expected to be 41.
class ClassificacaoProdutos : public ::testing::Test {
protected:
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    // This builds the generic screen whatever the definition says. The tests of tools and of
    // physical operations need the class's own screen and therefore call its Fabrica themselves.
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    // A click on a disabled button would prove nothing, so the button must be enabled first. As
    // with the line above, a failure here leaves this function and not the calling test.
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }

  // The session is declared first and so destroyed last, after the driver and the message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// A brand's code is refused when any brand holds it, whichever company
// made it; a new brand takes its key from the brands' generator.
TEST_F(ClassificacaoProdutos, CodigoDaMarcaUnicoEmTodasAsEmpresas) {
  // The seeded brand names neither a company nor a group. Its key 900 is far above the restarted
  // sequence, so generated keys cannot run into it.
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (900, 5, 'EXISTENTE', 'EXI')",
                  "alter sequence G_MARCAS restart with 40"});
  auto Tela = Abre("TCadMarcas");
  // Key 0 asks for no particular brand, and the screen shows the one that exists.
  EXPECT_EQ(Tela->DataSet().FieldByName("CODIGO").AsString(), "5");
  for (const char* Codigo : {"5", "6"}) {
    SCOPED_TRACE(Codigo);
    // A refused save can leave the bar in mode 1 with the record still open. The next code is then
    // typed over that same record, and BtnInclue is clicked only when a new one has to be started.
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Tela->DataSet().FieldByName("CODIGO").SetAsString(Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("NOVA");
    Tela->DataSet().FieldByName("SIGLA").SetAsString("NV");
    Clica(*Tela, "BtnGrava");
  }
  // The whole list is compared, so code 5 must give exactly this message and code 6 none.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código já existe"});
  // The rows are sorted in the inner select because list() promises no order of its own. Key 41
  // and not 42 shows that the refused and the accepted attempt used up one key between them.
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
  // The instrument is still empty at this first save, which must write nothing and show one
  // message.
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from MEDIDAS"), "0");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  // The record is still being inserted after the refusal, so filling in the one missing field is
  // enough for the second save.
  Tela->DataSet().FieldByName("INSTRUMENTOMEDICAO").SetAsString("PAQUÍMETRO");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select PK || ':' || CODIGO || ':' || MEDIDOEM || ':' || INSTRUMENTOMEDICAO from MEDIDAS"),
            "71:3:MM:PAQUÍMETRO");
}

// Group types and groups keep their codes unique within the company or its
// group: another group's code is free, and a new row belongs to the group.
TEST_F(ClassificacaoProdutos, CodigoDoGrupoUnicoNaEmpresaOuGrupo) {
  // The three owners are the point of these rows: code 12 belongs to group 1, 15 to company 1
  // itself and 14 to group 2. The screens run for company 1 of group 1, so the first two codes
  // collide and the third does not.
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
  // Both screens go through the same cases; the tables differ in the name of their description
  // column, NOME in one and DESCRICAO in the other.
  const struct {
    const char *Classe, *Tabela, *Descricao;
  } Telas[] = {{"TCadTiposGrupoProdutos", "TIPOSGRUPOPRODUTO", "NOME"},
               {"TCadGrupoProdutos", "GRUPOPRODUTOS", "DESCRICAO"}};
  // The accepted code comes last, so the refused attempts before it are all made on the record
  // that is finally saved.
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
      // Only a product group points at a type; 901 is the type owned by group 1.
      if (std::string(T.Tabela) == "GRUPOPRODUTOS")
        Tela->DataSet().FieldByName("FK_TIPOSGRUPOPRODUTOS").SetAsInteger(901);
      // The messages add up over both screens, so each save is measured against the count just
      // before it.
      const size_t Antes = Roteiro.Textos().size();
      Clica(*Tela, "BtnGrava");
      EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
      if (C.Recusado) {
        EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
      }
    }
    // The text reads key, company and group. The new rows have no company, and without coalesce
    // the null would empty the whole item, which list() then skips. So 61:0/1 is the first key
    // after a restart with 60, no company, group 1.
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
  // Checked before anything is typed, so the N can only be the new record's default.
  EXPECT_EQ(Tela->DataSet().FieldByName("TOTALIZADOR").AsString(), "N");
  Tela->DataSet().FieldByName("CODIGO").SetAsString("1");
  Tela->DataSet().FieldByName("DESCRICAO").SetAsString("AZUL");
  auto* Tipo = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCFK_TiposGrupoProdutos");
  ASSERT_NE(Tipo, nullptr);
  // What is typed is the type's code, not its key: 8 must resolve to the row with key 902, which
  // the query below reads back.
  Tipo->AtribuiText("8");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select FK_TIPOSGRUPOPRODUTOS || ':' || TOTALIZADOR from GRUPOPRODUTOS"), "902:N");
}

// A conversion typed in the larger unit's "Reduzidas" is the smaller unit's
// "Acrescidas" with the same factor, the eight decimals kept; a second
// conversion to the same unit is refused by the detail toolbar.
TEST_F(ClassificacaoProdutos, ConversaoVistaDosDoisLadosComOitoDecimais) {
  using TB = TKvCustomToolBarDetalhe;
  // The two factors test both ends: the smallest value that eight decimals can hold, and one with
  // digits on both sides of the comma. They are typed with a decimal comma, while the SQL result
  // further down shows a point.
  const struct {
    const char *Unidade, *Fator;
  } Casos[] = {{"UN", "0,00000001"}, {"PC", "12345,12345678"}};
  std::vector<std::string> Comandos{"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO,"
                                    " EMBALAGEM) values (10, 1, 'CX', 'CAIXA', 'S')"};
  // The keys follow the index of Casos: unit 11 is UN and unit 12 is PC. The loops below count on
  // this when they compute 11 + I.
  for (int I = 0; I < 2; ++I)
    Comandos.push_back("insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (" +
                       std::to_string(11 + I) + ", 1, '" + Casos[I].Unidade + "', 'MENOR " + Casos[I].Unidade +
                       "', 'N')");
  Sessao.Executa(Comandos);
  {
    // The enclosing block destroys this screen before the smaller units are opened, so they are
    // looked at through new screens.
    auto Tela = Abre("TCadUnidadeFisica", 10);
    Clica(*Tela, "BtnAltera");
    auto& Reduzidas = *Tela->Detalhe("Reduzidas");
    // Inclue is clicked once for all three passes. The later passes fill the row that the detail
    // bar has open after the previous save.
    Reduzidas.Barra->Botao(TB::bInclue)->Click();
    for (int I = 0; I < 3; ++I) {
      // I % 2 gives the units 11, 12 and 11 again, so the third pass repeats the first conversion
      // and is the one to be refused.
      Reduzidas.DataSet.FieldByName("FK_UNIDADEREDUZIDA").SetAsInteger(11 + I % 2);
      Reduzidas.DataSet.FieldByName("FATOR").SetAsString(Casos[I % 2].Fator);
      Reduzidas.Barra->Botao(TB::bGrava)->Click();
    }
    EXPECT_EQ(Roteiro.Textos().size(), 1u);
    // The refused third row may still be pending in the detail; it is cancelled so that it does
    // not get into the save of the unit.
    if (Reduzidas.DataSet.State() != TDataSetState::dsBrowse) Reduzidas.Barra->Botao(TB::bCancela)->Click();
    Clica(*Tela, "BtnGrava");
  }
  // Two rows and not three: each conversion is stored once, from the larger unit 10 to the smaller
  // one, and the view from the other side has no row of its own.
  EXPECT_EQ(Sessao.Valor("select list(FK_UNIDADEACRESCIDA || '>' || FK_UNIDADEREDUZIDA || ':' || FATOR, ' ')"
                         " from (select * from CONVERSAOUNIDADEMEDIDA order by FK_UNIDADEREDUZIDA)"),
            "10>11:0.00000001 10>12:12345.12345678");
  // Seen from the smaller unit, the same row must appear under Acrescidas with the larger unit's
  // code and the factor exactly as it was typed, neither inverted nor rounded. Reduzidas stays
  // empty because nothing is smaller than these units.
  for (int I = 0; I < 2; ++I) {
    SCOPED_TRACE(Casos[I].Unidade);
    auto Tela = Abre("TCadUnidadeFisica", 11 + I);
    TClientDataSet& Acrescidas = Tela->Detalhe("Acrescidas")->DataSet;
    ASSERT_EQ(Acrescidas.RecordCount(), 1);
    EXPECT_EQ(Acrescidas.FieldByName("CODIGOUNIDADE").AsString(), "CX");
    EXPECT_EQ(Acrescidas.FieldByName("FATOR").AsString(), Casos[I].Fator);
    EXPECT_EQ(Tela->Detalhe("Reduzidas")->DataSet.RecordCount(), 0);
  }
}

// A unit code is unique within the company's group, while a company outside
// it may keep the same code; a new unit is not a packaging unit.
TEST_F(ClassificacaoProdutos, CodigoDaUnidadeNoGrupoEUnidadeNovaSemEmbalagem) {
  // LT belongs to group 1, where the new unit will go, and KG to company 3, which is in no group.
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'Avulsa')",
                  "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (20, 1, 'LT',"
                  " 'LITRO')",
                  "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (21, 3, 'KG', 'QUILO')",
                  "alter sequence G_UNIDADEMEDIDA restart with 30"});
  const struct {
    const char* Codigo;
    bool Recusado;
  } Casos[] = {{"LT", true}, {"KG", false}};
  auto Tela = Abre("TCadUnidadeFisica");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    // Checked on both passes, before the code is typed. On the second pass the record may be the
    // refused one, which must still hold the default.
    EXPECT_EQ(Tela->DataSet().FieldByName("EMBALAGEM").AsString(), "N");
    Tela->DataSet().FieldByName("CODIGOUNIDADE").SetAsString(C.Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("NOVA");
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
    if (C.Recusado) {
      EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
    }
  }
  // Only KG was saved, with the first key after the restart at 30. It is owned by group 1 although
  // company 3 has the same code.
  EXPECT_EQ(Sessao.Valor("select list(PK || ':' || CODIGOUNIDADE || ':' || FK_GRUPOEMPRESAS || ':' || EMBALAGEM)"
                         " from UNIDADEMEDIDA where DESCRICAO = 'NOVA'"),
            "31:KG:1:N");
}

// A new stock is valued at 100 % of the average price, of the normal type,
// neither for sale nor productive; its key comes from the stocks' generator.
TEST_F(ClassificacaoProdutos, EstoqueNovoComValorizacaoETipoPadrao) {
  Sessao.Executa({"insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (900, 1, 1, 'GERAL')",
                  "alter sequence G_ESTOQUE restart with 10"});
  auto Tela = Abre("TCadEstoques");
  const struct {
    const char* Codigo;
    bool Recusado;
  } Casos[] = {{"1", true}, {"2", false}};
  // Code 1 is held by the seeded stock of the same group and is refused; code 2 goes in.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Tela->DataSet().FieldByName("CODIGOESTOQUE").SetAsString(C.Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("NOVO");
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
    if (C.Recusado) {
      EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
    }
  }
  // Only the code and the description were typed, so every column after them comes from the new
  // record. In order: key 11, code 2, group 1, 100 percent, average price, stock type 1, not for
  // sale, not productive.
  EXPECT_EQ(Sessao.Linhas("select PK, CODIGOESTOQUE, FK_GRUPOEMPRESAS, PERCENTUALVALORIZACAOESTOQUE,"
                          " TIPOVALORIZACAOESTOQUE, FK_TIPOESTOQUE, DISPONIVELVENDAS, ESTOQUEPRODUTIVO"
                          " from ESTOQUE where DESCRICAO = 'NOVO'"),
            (TLinhas{{"11", "2", "1", "100.0000", "M", "1", "N", "N"}}));
}

// A phase's code is refused within the company group; the key comes from
// the phases' generator and the hourly cost keeps its decimals.
TEST_F(ClassificacaoProdutos, CodigoDaFaseNoGrupoECustoHora) {
  Sessao.Executa({"insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (900, 1, 1, 'CORTE')",
                  "alter sequence G_FASESPRODUCAO restart with 20"});
  auto Tela = Abre("TCadFasesProducao");
  const struct {
    const char* Codigo;
    bool Recusado;
  } Casos[] = {{"1", true}, {"2", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Tela->DataSet().FieldByName("CODIGO").SetAsString(C.Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("SOLDA");
    // Set again on each pass, so the accepted record has the cost whether or not it is the one
    // refused before.
    Tela->DataSet().FieldByName("CUSTOHORA").SetAsFloat(1234.56);
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
    if (C.Recusado) {
      EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
    }
  }
  // The cost comes back with the column's six decimals, so 1234.56 reads 1234.560000; a value cut
  // to whole units or tenths would show here.
  EXPECT_EQ(Sessao.Linhas("select PK, CODIGO, FK_GRUPOEMPRESAS, CUSTOHORA from FASESPRODUCAO where DESCRICAO = 'SOLDA'"),
            (TLinhas{{"21", "2", "1", "1234.560000"}}));
}

// Tools without user-defined fields hide their characteristics; a typed
// value is written on "Grava" and shown again when the tool is scrolled back to.
TEST_F(ClassificacaoProdutos, CaracteristicasDaFerramenta) {
  Sessao.Executa({"insert into FERRAMENTAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (900, 1, 1, 'PRENSA')",
                  "insert into FERRAMENTAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (901, 1, 2, 'TORNO')"});
  // Opens on tool 900 through the class's own factory. It is called again after the field is
  // defined, because the first screen was built without it.
  const auto AbreFerramentas = [] {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadFerramentas").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(900));
    Tela->Show();
    return Tela;
  };
  // The temporary screen lives until the end of this statement, long enough for the tab found in
  // it to be asked, and is gone before the field is inserted.
  EXPECT_FALSE(Driver::Procura<TTabSheet>(*AbreFerramentas(), "TabCaracteristicas")->TabVisible());

  Sessao.Executa({"insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO,"
                  " TABORDER, CRIA, EDITA, CAMPO, LABEL, TOPO, ESQUERDA, TAMANHO, TAMANHOCARACTER, OBRIGATORIO)"
                  " values (70, 3, 70, 'DIAMETRO', 'Diâmetro', 1, 1, 'S', 'S', 'MODELAGEMDINAMICA', 'Diâmetro',"
                  " 10, 20, 90, 20, 'N')"});
  auto Tela = AbreFerramentas();
  EXPECT_TRUE(Driver::Procura<TTabSheet>(*Tela, "TabCaracteristicas")->TabVisible());
  // The edit exists because of the CAMPOSMD row: its name is Edit followed by that row's
  // NOMECAMPO.
  auto* Diametro = Driver::Procura<TKvEditChar>(*Tela, "EditDIAMETRO");
  ASSERT_NE(Diametro, nullptr);
  Clica(*Tela, "BtnAltera");
  Diametro->SetText("12 mm");
  Clica(*Tela, "BtnGrava");
  // The value is stored in a row of its own, tied to the tool and to field 70, and not in a column
  // of FERRAMENTAS.
  EXPECT_EQ(Sessao.Linhas("select FK_CAMPOSMD, CARACTER from MD_FERRAMENTAS where FK_FERRAMENTAS = 900"),
            (TLinhas{{"70", "12 mm"}}));
  // The first step goes to tool 2, which has no value and must show an empty edit. Without it, the
  // text seen on returning to tool 1 could simply be what was typed before.
  const struct {
    const char* Botao;
    const char* Codigo;
    const char* Valor;
  } Rolagens[] = {{"BtnUltimo", "2", ""}, {"BtnPrimeiro", "1", "12 mm"}};
  for (const auto& R : Rolagens) {
    SCOPED_TRACE(R.Botao);
    Clica(*Tela, R.Botao);
    EXPECT_EQ(Tela->DataSet().FieldByName("CODIGO").AsString(), R.Codigo);
    EXPECT_EQ(Diametro->Text(), R.Valor);
  }
}

// A physical operation's postings: the negative-balance box only for an
// exit; a second stock chosen gives the second posting the opposite type,
// "A" and "N", and emptying it clears the three.
TEST_F(ClassificacaoProdutos, PostagensDaOperacaoFisica) {
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                  "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 2, 'LOJA', 1)",
                  "alter sequence G_OPFISICAESTOQUE restart with 20"});
  const DefinicaoTela& D = TelaDaClasse("TCadOpFisicaEstoque");
  std::unique_ptr<TTelaGenerica> Tela(D.Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica(*Tela, "BtnInclue");
  TClientDataSet& O = Tela->DataSet();
  // The lambda keeps a reference to Tela, so the state is read anew at each call, after the fields
  // have changed.
  const auto Habilitado = [&Tela](const char* Campo) { return Tela->ControleDoCampo(Campo)->Enabled(); };
  // The three fields of the second posting are joined with bars so that one comparison covers them
  // all; when all are empty the result is the two bars alone.
  const auto Segundo = [&O] {
    return O.FieldByName("SegundoLancamento").AsString() + "|" + O.FieldByName("TipoBaixaSegundo").AsString() + "|" +
           O.FieldByName("PermiteNegatSegundo").AsString();
  };
  // A new operation starts as an entry, E, for which the negative-balance box has no use and is
  // locked.
  EXPECT_EQ(O.FieldByName("PrimeiroLancamento").AsString(), "E");
  EXPECT_EQ(O.FieldByName("TipoBaixaPrimeiro").AsString(), "A");
  EXPECT_FALSE(Habilitado("PermiteNegatPrimeiro"));
  EXPECT_FALSE(Habilitado("SegundoLancamento"));
  O.FieldByName("PrimeiroLancamento").SetAsString("S");
  EXPECT_TRUE(Habilitado("PermiteNegatPrimeiro"));
  // The box is set to S first, so that going back to an entry has something to undo: it must fall
  // to N as well as be locked.
  O.FieldByName("PermiteNegatPrimeiro").SetAsString("S");
  O.FieldByName("PrimeiroLancamento").SetAsString("E");
  EXPECT_EQ(O.FieldByName("PermiteNegatPrimeiro").AsString(), "N");
  EXPECT_FALSE(Habilitado("PermiteNegatPrimeiro"));

  // The first posting is E at this moment, so the second becomes S, an exit, and its
  // negative-balance box is open.
  O.FieldByName("FK_EstoqueLcto2").SetAsInteger(2);
  EXPECT_EQ(Segundo(), "S|A|N");
  EXPECT_TRUE(Habilitado("SegundoLancamento"));
  EXPECT_TRUE(Habilitado("TipoBaixaSegundo"));
  EXPECT_TRUE(Habilitado("PermiteNegatSegundo"));
  // The proposed type can be changed by hand, and the box then follows the new type as it does in
  // the first posting.
  O.FieldByName("SegundoLancamento").SetAsString("E");
  EXPECT_FALSE(Habilitado("PermiteNegatSegundo"));
  O.FieldByName("FK_EstoqueLcto2").Clear();
  EXPECT_EQ(Segundo(), "||");
  EXPECT_FALSE(Habilitado("SegundoLancamento"));
  // The first type is changed before the stock is chosen, because the opposite is worked out when
  // the second stock is set: S gives E here.
  O.FieldByName("PrimeiroLancamento").SetAsString("S");
  O.FieldByName("FK_EstoqueLcto2").SetAsInteger(2);
  EXPECT_EQ(Segundo(), "E|A|N");

  O.FieldByName("CodigoOpFisicaEstoque").SetAsInteger(4);
  O.FieldByName("Descricao").SetAsString("TRANSFERENCIA");
  O.FieldByName("FK_EstoqueLcto1").SetAsInteger(1);
  Clica(*Tela, "BtnGrava");
  // Read in pieces, the result is key 21, exit S from stock 1, entry E into stock 2, then A and N
  // for the second posting, and group 1.
  EXPECT_EQ(Sessao.Valor("select PK || ' ' || PRIMEIROLANCAMENTO || FK_ESTOQUELCTO1 || SEGUNDOLANCAMENTO ||"
                         " FK_ESTOQUELCTO2 || TIPOBAIXASEGUNDO || PERMITENEGATSEGUNDO || ' ' || FK_GRUPOEMPRESAS"
                         " from OPFISICAESTOQUE"),
            "21 S1E2AN 1");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// An operation is for inventory counts only when its box is checked: a new
// one starts unchecked and the box's click saves "S".
TEST_F(ClassificacaoProdutos, OperacaoDeInventario) {
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'GERAL', 1)",
                  "alter sequence G_OPFISICAESTOQUE restart with 30"});
  const DefinicaoTela& D = TelaDaClasse("TCadOpFisicaEstoque");
  std::unique_ptr<TTelaGenerica> Tela(D.Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  auto* Caixa = Driver::Procura<TControl>(*Tela, "DBCKLancamentoInventario");
  ASSERT_NE(Caixa, nullptr);
  EXPECT_FALSE(Caixa->Hint().empty());
  TClientDataSet& O = Tela->DataSet();
  // The first pass leaves the box alone and the second clicks it, so both the default and the
  // change are followed as far as the table.
  for (const char* Marcada : {"N", "S"}) {
    SCOPED_TRACE(Marcada);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    // On the second pass this also shows that a new operation does not take over the previous
    // one's state.
    EXPECT_EQ(O.FieldByName("LancamentoInventario").AsString(), "N");
    O.FieldByName("CodigoOpFisicaEstoque").SetAsInteger(Marcada[0] == 'N' ? 5 : 6);
    O.FieldByName("Descricao").SetAsString("INVENTARIO");
    O.FieldByName("FK_EstoqueLcto1").SetAsInteger(1);
    if (Marcada[0] == 'S') {
      // The box is clicked through the driver like a user's click, and Tab then leaves it before
      // the field is read.
      Driver::Clica(*Caixa);
      Driver::Pressiona(Teclas::VK_TAB);
    }
    EXPECT_EQ(O.FieldByName("LancamentoInventario").AsString(), Marcada);
    Clica(*Tela, "BtnGrava");
  }
  // One character of code and one of state for each row: operation 5 was saved unchecked and
  // operation 6 checked.
  EXPECT_EQ(Sessao.Valor("select list(CODIGOOPFISICAESTOQUE || LANCAMENTOINVENTARIO, ' ') from"
                         " (select CODIGOOPFISICAESTOQUE, LANCAMENTOINVENTARIO from OPFISICAESTOQUE order by 1)"),
            "5N 6S");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
