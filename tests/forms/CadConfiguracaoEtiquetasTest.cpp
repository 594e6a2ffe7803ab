// The text label layout editor over a real database: its checks of the
// label and page sizes, field places and formulas, the moving of fields and
// the copy of a layout.
#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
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
