// The text label layout editor over a real database: its checks of the
// label and page sizes, field places and formulas, the moving of fields and
// the copy of a layout; what a field prints chosen by "Tipo Campo".
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "forms/cadastros/TelaEtiquetas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Type 1 reads products; layout 101 is a text layout of 8 lines by 40 columns
// on 66 lines, layout 102 a graphic one; the fields of layout 101 are on lines
// 1, 2, 3 and 999.
void PreparaEtiquetas(TSessaoTelas& Sessao) {
  Sessao.Executa(
      {"insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
       " 'select P.PK, P.DESCRICAO, P.VALOR as PRECO from PRODUTOSTESTE P where P.PK = :iPk')",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
       " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR)"
       " values (101, 1, 'Gondola', 1, 1, 8, 40, 2, 66, 6, 'S', 0, 0)",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA)"
       " values (102, 2, 'Grafica', 1, 2)",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO) values (11, 101, 1, 0, 'DESCRICAO')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO) values (12, 101, 2, 5, 'PRECO')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, TEXTOFIXO) values (13, 101, 3, 0, 'R$')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, TEXTOFIXO) values (14, 101, 999, 0, 'x')"});
}

}  // namespace

// Each value refused with its message and the focus kept on it; a formula
// naming a column of the type's select in lower case, or the label counters,
// passes.
TEST(CadConfiguracaoEtiquetas, ConferenciasDosValores) {
  const struct {
    bool Campo;  // a field's value, else the layout's
    const char* Coluna;
    TValor Valor;
    const char* Mensagem;  // empty: accepted
  } Casos[] = {
      {false, "ALTURA", TValor::Inteiro32(67), "Altura maior que Quantidade Linhas da Página."},
      {false, "LARGURA", TValor::Inteiro32(245), "Tamanho Limite = 244"},
      {false, "LARGURA", TValor::Inteiro32(-1), "Tamanho Limite = 244"},
      {false, "MARGEMSUPERIOR", TValor::Inteiro32(67), "Valor maior que Quantidade Linhas da Página."},
      {false, "MARGEMINFERIOR", TValor::Inteiro32(67), "Valor maior que Quantidade Linhas da Página."},
      {false, "ALTURA", TValor::Inteiro32(8), ""},
      {true, "LINHA", TValor::Inteiro32(9), "Linha maior a Altura da Etiqueta"},
      {true, "COLUNA", TValor::Inteiro32(41), "Coluna maior que a Largura da Etiqueta"},
      {true, "POSICAOFINAL", TValor::Inteiro32(2), "Posicao Inicial maior que Posicao Final."},
      {true, "EXPRESSAO", TValor::Texto("DESCRICAO || NAOEXISTE"), "Expressão Inválida."},
      {true, "EXPRESSAO", TValor::Texto("descricao || \" \" || NUMEROETIQUETA || TOTALETIQUETAS"), ""},
      {true, "LINHA", TValor::Inteiro32(8), ""},
  };
  TSessaoTelas Sessao;
  PreparaEtiquetas(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfiguracaoEtiquetas"));
  ASSERT_TRUE(Tela.Abre(101));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Campos = *Tela.Detalhe("Campos");
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
  Campos.DataSet.FieldByName("POSICAOINICIAL").SetAsInteger(3);
  Campos.DataSet.FieldByName("POSICAOFINAL").SetAsInteger(5);
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Coluna) + " " + C.Mensagem);
    TClientDataSet& D = C.Campo ? static_cast<TClientDataSet&>(Campos.DataSet) : Tela.DataSet();
    TWinControl* Controle = C.Campo ? Campos.Controles.at(C.Coluna) : Tela.ControleDoCampo(C.Coluna);
    ASSERT_NE(Controle, nullptr);
    TWinControl* Outro = C.Campo ? Campos.Controles.at("INTEIROS") : Tela.ControleDoCampo("COLUNAS");
    const size_t Antes = Roteiro.Textos().size();
    const TValor Anterior = D.FieldByName(C.Coluna).Value();
    Tela.FocusControl(Controle);
    D.FieldByName(C.Coluna).SetValue(C.Valor);
    Tela.FocusControl(Outro);
    const std::vector<std::string> Textos = Roteiro.Textos();
    const std::vector<std::string> Novos(Textos.begin() + static_cast<long>(Antes), Textos.end());
    EXPECT_EQ(Novos, *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    EXPECT_EQ(Tela.ActiveControl() == Controle, *C.Mensagem != 0);
    if (*C.Mensagem) D.FieldByName(C.Coluna).SetValue(Anterior);
  }
}

// "R" moves lines by +2 over lines 1 to 999: each field once, the field on
// line 999 where it is; the layout's copy takes its fields, and the toolbar
// goes to it.
TEST(CadConfiguracaoEtiquetas, ReposicionaEDuplica) {
  TSessaoTelas Sessao;
  PreparaEtiquetas(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfiguracaoEtiquetas"));
  ASSERT_TRUE(Tela.Abre(101));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
    D.EDQuantidade->AtribuiAsInteger(2);
    TDriverSemJanela::Clica(*D.BtnConfirma);
  });
  TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnReposiciona")->Click();
  Tela.Barra().BotaoGrava()->Click();
  EXPECT_EQ(Tela.Barra().Modo(), 0);
  EXPECT_EQ(Sessao.Linhas("select PK, LINHA from CAMPOSETIQUETA order by PK"),
            (TLinhas{{"11", "3.0"}, {"12", "4.0"}, {"13", "5.0"}, {"14", "999.0"}}));

  Roteiro.Responde("Sim");
  TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnDuplica")->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Confirma Duplicação de Configuração?"});
  const int Copia = Tela.DataSet().FieldByName("PK").AsInteger();
  EXPECT_NE(Copia, 101);
  EXPECT_EQ(Tela.DataSet().FieldByName("CODIGO").AsInteger(), 3);
  EXPECT_EQ(Tela.Detalhe("Campos")->DataSet.RecordCount(), 4);
}

// A field is added only to a layout with a label type: without one the
// adding stops and the type gets the focus; with one the field starts as a
// column of characters with the number settings reset.
TEST(CadConfiguracaoEtiquetas, CampoNovoPedeOTipoDaEtiqueta) {
  TSessaoTelas Sessao;
  PreparaEtiquetas(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfiguracaoEtiquetas"));
  ASSERT_TRUE(Tela.Abre(101));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Campos = *Tela.Detalhe("Campos");
  TKvCustomButtonDetalhe* Inclui = Campos.Barra->Botao(TKvCustomToolBarDetalhe::bInclue);
  Tela.DataSet().FieldByName("FK_TIPOETIQUETA").Clear();
  Inclui->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tipo da Etiqueta não definido."});
  EXPECT_FALSE(Campos.Barra->EditandoItem());
  EXPECT_EQ(Campos.DataSet.RecordCount(), 4);
  EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("FK_TIPOETIQUETA"));

  Tela.DataSet().FieldByName("FK_TIPOETIQUETA").SetAsInteger(1);
  Inclui->Click();
  EXPECT_TRUE(Campos.Barra->EditandoItem());
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
  for (const auto& [Coluna, Valor] : std::vector<std::pair<const char*, const char*>>{
           {"SEPARADORMILHAR", "S"}, {"ZEROSAESQUERDA", "N"}, {"ANO4DIGITOS", "N"}, {"FK_TIPOCAMPO", "1"},
           {"FK_FORMATOIMPRESSAOCAMPO", "1"}, {"INTEIROS", "0"}, {"POSICAOFINAL", "0"}}) {
    SCOPED_TRACE(Coluna);
    EXPECT_EQ(Campos.DataSet.FieldByName(Coluna).AsString(), Valor);
  }

}

// "Tipo Dado:" keeps only its own settings: leaving it as characters resets
// the number settings and the year, as numbers the year, as a date the
// number settings; only the kind's own settings are enabled.
TEST(CadConfiguracaoEtiquetas, TipoDadoReiniciaOsOutros) {
  const struct {
    int Tipo;
    const char* Inteiros;
    const char* Milhar;
    const char* Ano4;
  } Casos[] = {{1, "0", "S", "N"}, {2, "6", "N", "N"}, {3, "0", "S", "S"}};
  TSessaoTelas Sessao;
  PreparaEtiquetas(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfiguracaoEtiquetas"));
  ASSERT_TRUE(Tela.Abre(101));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Campos = *Tela.Detalhe("Campos");
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    TKvClientDataSet& D = Campos.DataSet;
    D.FieldByName("INTEIROS").SetAsInteger(6);
    D.FieldByName("SEPARADORMILHAR").SetAsString("N");
    D.FieldByName("ANO4DIGITOS").SetAsString("S");
    Tela.FocusControl(Campos.Controles.at("FK_TIPOCAMPO"));
    D.FieldByName("FK_TIPOCAMPO").SetAsInteger(C.Tipo);
    Tela.FocusControl(Campos.Controles.at("LINHA"));
    EXPECT_EQ(D.FieldByName("INTEIROS").AsString(), C.Inteiros);
    EXPECT_EQ(D.FieldByName("SEPARADORMILHAR").AsString(), C.Milhar);
    EXPECT_EQ(D.FieldByName("ANO4DIGITOS").AsString(), C.Ano4);
    EXPECT_EQ(Campos.Controles.at("INTEIROS")->Enabled(), C.Tipo == 2);
    EXPECT_EQ(Campos.Controles.at("ANO4DIGITOS")->Enabled(), C.Tipo == 3);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

namespace {

// Type 2 reads employees and offers the user field COR of purpose 5; layout
// 103 prints its fields 21 (a text column), 22 (a fixed text), 23 (a
// formula), 24 (a date column) and 25 (a number column).
void PreparaTipoCampo(TSessaoTelas& Sessao) {
  Sessao.Executa(
      {"insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL, FK_FINALIDADECAMPOSMD) values (2, 2, 'Crachás',"
       " 'select F.PK, F.NOME, F.CODIGO as MATRICULA, F.DATAADMISSAO as ADMISSAO from FUNCIONARIOS F"
       " where F.FK_EMPRESAS = :iEmpresa and F.PK = :iPk', 5)",
       "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO, CRIA)"
       " values (701, 5, 70, 'Cor', 'MODELAGEMDINAMICA', 'cor', 1, 'S')",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
       " COLUNAS, LINHASPORPAGINA) values (103, 3, 'Cracha', 2, 1, 8, 40, 1, 66)",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, INTEIROS) values"
       " (21, 103, 1, 0, 'NOME', 3)",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, TEXTOFIXO) values (22, 103, 2, 0, 'R$')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, EXPRESSAO) values (23, 103, 3, 0, 'NOME')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO) values (24, 103, 4, 0, 'ADMISSAO')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO) values"
       " (25, 103, 5, 0, 'matricula')"});
}

}  // namespace

// "Tipo Campo" shows the page of what each field prints and, for a column,
// its kind in the type's select, read with every parameter -1; the column
// drop-down holds the type's names; switching while editing asks before
// clearing a value (a field still empty switches silently) and "Não" keeps
// the kind; browsing cannot switch.
TEST(CadConfiguracaoEtiquetas, TipoCampoComPaginasETipoInterno) {
  TSessaoTelas Sessao;
  PreparaEtiquetas(Sessao);
  PreparaTipoCampo(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Criada(TelaDaClasse("TCadConfiguracaoEtiquetas").Fabrica(nullptr));
  auto& Tela = dynamic_cast<TTelaEtiquetas&>(*Criada);
  ASSERT_TRUE(Tela.Abre(103));
  Tela.Show();
  TTelaGenerica::TDetalhe& Campos = *Tela.Detalhe("Campos");
  const auto Visivel = [&Campos](const char* Campo) { return Campos.Controles.at(Campo)->Visible(); };
  EXPECT_EQ(dynamic_cast<TKvDbComboBox&>(*Campos.Controles.at("CAMPO")).Items(),
            (std::vector<std::string>{"ADMISSAO", "MATRICULA", "MD_COR", "NOME", "PK"}));
  const struct {
    int Pk;
    TTelaEtiquetas::TTipoCampoEtiqueta Tipo;
    const char* Pagina;
    const char* TipoInterno;
  } Vistos[] = {{21, TTelaEtiquetas::tcCampo, "CAMPO", "Caracter"},
                {22, TTelaEtiquetas::tcTextoFixo, "TEXTOFIXO", ""},
                {23, TTelaEtiquetas::tcExpressao, "EXPRESSAO", ""},
                {24, TTelaEtiquetas::tcCampo, "CAMPO", "Data"},
                {25, TTelaEtiquetas::tcCampo, "CAMPO", "Numérico"}};
  for (const auto& V : Vistos) {
    SCOPED_TRACE(V.Pk);
    ASSERT_TRUE(Campos.DataSet.Locate("PK", {TValor::Inteiro32(V.Pk)}, 0));
    EXPECT_EQ(Tela.TipoCampo(), V.Tipo);
    for (const char* Pagina : {"CAMPO", "TEXTOFIXO", "EXPRESSAO"})
      EXPECT_EQ(Visivel(Pagina), std::string(Pagina) == V.Pagina) << Pagina;
    EXPECT_EQ(Tela.EDTipoInterno->Visible(), V.Tipo == TTelaEtiquetas::tcCampo);
    EXPECT_EQ(Tela.EDTipoInterno->Text(), V.TipoInterno);
  }
  for (int I = 0; I < Tela.cdsTesteSql.Params.Count(); ++I)
    EXPECT_EQ(Tela.cdsTesteSql.Params[I].Value.ComoInteiro(), -1) << Tela.cdsTesteSql.Params[I].Name;
  EXPECT_EQ(Tela.cdsTesteSql.Params.Count(), 2);
  Tela.RBTextoFixo->Click();
  EXPECT_EQ(Tela.TipoCampo(), TTelaEtiquetas::tcCampo) << "browsing";
  EXPECT_EQ(Campos.DataSet.FieldByName("CAMPO").AsString(), "matricula");

  Tela.Barra().BotaoAltera()->Click();
  const struct {
    int Pk;  // 0: a new field
    TRadioButton* Botao;
    const char* Resposta;  // null: no question
    const char* Pergunta;
    TTelaEtiquetas::TTipoCampoEtiqueta Depois;
    const char* Valores;  // CAMPO, TEXTOFIXO, EXPRESSAO, INTEIROS, SEPARADORMILHAR afterwards
  } Casos[] = {
      {22, Tela.RBCampo, "Não", "Confirma eliminacao de Texto Fixo ?", TTelaEtiquetas::tcTextoFixo, "|R$|||"},
      {22, Tela.RBCampo, "Sim", "Confirma eliminacao de Texto Fixo ?", TTelaEtiquetas::tcCampo, "||||"},
      {21, Tela.RBExpressao, "Sim", "Confirma eliminacao de Dados do Campo ?", TTelaEtiquetas::tcExpressao,
       "|||0|S"},
      {23, Tela.RBTextoFixo, "Não", "Confirma eliminacao de Dados da Expressão Interpretada ?",
       TTelaEtiquetas::tcExpressao, "||NOME||"},
      {0, Tela.RBTextoFixo, nullptr, "", TTelaEtiquetas::tcTextoFixo, "|||0|S"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + C.Botao->Caption());
    if (C.Pk) {
      ASSERT_TRUE(Campos.DataSet.Locate("PK", {TValor::Inteiro32(C.Pk)}, 0));
      Campos.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
    } else {
      Campos.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
      EXPECT_EQ(Tela.TipoCampo(), TTelaEtiquetas::tcCampo);
    }
    if (C.Resposta) Roteiro.Responde(C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    C.Botao->Click();
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              C.Resposta ? std::vector<std::string>{C.Pergunta} : std::vector<std::string>{});
    EXPECT_EQ(Tela.TipoCampo(), C.Depois);
    EXPECT_EQ(Tela.RBCampo->Checked(), C.Depois == TTelaEtiquetas::tcCampo);
    EXPECT_EQ(Tela.RBTextoFixo->Checked(), C.Depois == TTelaEtiquetas::tcTextoFixo);
    std::string Valores;
    for (const char* Campo : {"CAMPO", "TEXTOFIXO", "EXPRESSAO", "INTEIROS"})
      Valores += Campos.DataSet.FieldByName(Campo).AsString() + "|";
    Valores += Campos.DataSet.FieldByName("SEPARADORMILHAR").AsString();
    EXPECT_EQ(Valores, C.Valores);
    Campos.Barra->Botao(TKvCustomToolBarDetalhe::bCancela)->Click();
  }
  EXPECT_TRUE(Tela.cdsTesteSql.Active());
  Roteiro.Responde("Sim");
  Tela.Barra().BotaoCancela()->Click();
  EXPECT_FALSE(Tela.cdsTesteSql.Active()) << "closed when the layout is browsed again";
}
