/*
 * Defines the screen for grid types and their attributes, and keeps the length of attribute codes
 * in step with the grid part of the product code. Showing the screen reads two company settings
 * into the form, and the event handlers and edit-mode hook then work from them. A new type starts
 * with the full grid length, leaving the length field checks it against that limit, and an
 * accepted length sets how many digits an attribute code may have. Because the limit stays 0 until
 * the settings are read, the OnShow step has to come before inserting or checking.
 */
#include <algorithm>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The grid part of the product code mask and whether grid codes are
// sequential (then attribute codes do not build the product code).
class TCadTiposGrade : public TTelaGenerica {
public:
  TCadTiposGrade(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    // The earlier handler is saved and called first, since assigning a new one replaces it.
    // AplicaTamanho then has the last word on the size control when editing starts.
    const auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      AplicaTamanho();
    };
  }

  // Uses a temporary data set of its own, so reading the settings does not disturb the rows on
  // screen. Only the two values copied below survive the call.
  void LeConfiguracao() {
    TKvClientDataSet Configuracao;
    Configuracao.RemoteServer = &Modulo();
    Configuracao.ProviderName = "dspConfigCodigoBarra";
    // The parameters come from the provider, so they must be fetched before the scope and company
    // can be filled in, and both must be set before opening.
    Configuracao.FetchParams();
    AtribuiParamsEscopo(Configuracao.Params, TEscopoEmpresa::Grupo);
    // The company is set only when the provider declares that parameter; otherwise the group scope
    // alone selects the row.
    if (TParam* Empresa = Configuracao.Params.FindParam("Fk_Empresas"))
      Empresa->Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    Configuracao.Abre();
    // Without a settings row the length is 0 and codes are not sequential, so ConfereTamanho then
    // refuses a length above 0.
    TamanhoGrade = Configuracao.IsEmpty() ? 0 : Configuracao.FieldByName("TamanhoGrade").AsInteger();
    GradeSequencial = !Configuracao.IsEmpty() && Configuracao.FieldByName("GradeSequencial").AsString() == "S";
  }

  // The size enabled only when attribute codes build the product code; the
  // attribute code's picture follows it.
  void AplicaTamanho() {
    const TDataSetState Estado = DataSet().State();
    if (Estado != TDataSetState::dsEdit && Estado != TDataSetState::dsInsert) return;
    // Both conditions are needed: the store uses grids, and the grid codes are not simply numbered
    // in sequence.
    const bool Compoe = !GradeSequencial && CampoConfiguracaoLoja("GradeProduto").AsString() == "S";
    ControleDoCampo("TamAtributoCodigoProduto")->SetEnabled(Compoe);
    const int Tamanho = DataSet().FieldByName("TamAtributoCodigoProduto").AsInteger();
    // The control is looked up by the upper-case field name, and at throws when no such entry
    // exists, so renaming the detail or its field means changing this line too.
    auto& Codigo = dynamic_cast<TKvDbEditNum&>(*Detalhe("Atributos")->Controles.at("CODIGO"));
    // One 9 per digit allowed: a length of 3 gives "999". When attribute codes do not build the
    // product code, or the length is 0, the picture falls back to six digits, the size declared
    // for the attribute code below.
    Codigo.AtribuiPicture(std::string(static_cast<size_t>(Compoe && Tamanho > 0 ? Tamanho : 6), '9'));
  }

  // Longest attribute code a type may use, and the starting length of a new type. It holds 0 until
  // LeConfiguracao runs.
  int TamanhoGrade = 0;
  bool GradeSequencial = false;
};

// The handlers receive the generic screen; this reference cast reaches the settings and throws if
// the screen is of another class.
TCadTiposGrade& Tipos(TTelaGenerica& Tela) { return dynamic_cast<TCadTiposGrade&>(Tela); }

void ConfereTamanho(TTelaGenerica& Tela) {
  TCadTiposGrade& T = Tipos(Tela);
  const TDataSetState Estado = T.DataSet().State();
  if (Estado != TDataSetState::dsEdit && Estado != TDataSetState::dsInsert) return;
  // The limit itself is allowed: with a grid part of 4, a length of 4 passes and 5 is refused.
  if (T.DataSet().FieldByName("TamAtributoCodigoProduto").AsInteger() > T.TamanhoGrade) {
    Mensagem("A quantidade para compor o código da Grade do Produto não pode ser maior que " +
                 std::to_string(T.TamanhoGrade) + ".",
             1);
    // Returning here skips AplicaTamanho, so a refused length does not change the attribute code's
    // picture.
    T.MantemFoco();
    return;
  }
  T.AplicaTamanho();
}

// A blank reduced description starts as the description.
std::function<void(TTelaGenerica&)> CopiaDescricao(const char* DataSet) {
  // Builds one handler per data set, so the type and its attributes share the rule. The lambda
  // keeps only the pointer to the name, which must therefore outlive it; the string literals
  // passed below do.
  return [DataSet](TTelaGenerica& Tela) {
    TClientDataSet& D = *Tela.DataSetPorNome(DataSet);
    const TDataSetState Estado = D.State();
    if (Estado != TDataSetState::dsEdit && Estado != TDataSetState::dsInsert) return;
    // Trimming makes a value of blanks count as empty, while text already typed is kept. The copy
    // takes the first ten characters, the size of the reduced field: "CAMISETA POLO" becomes
    // "CAMISETA P".
    if (Utf8::Apara(D.FieldByName("DescricaoReduzida").AsString()).empty() &&
        !D.FieldByName("Descricao").IsNull())
      D.FieldByName("DescricaoReduzida").SetAsString(Utf8::Copia(D.FieldByName("Descricao").AsString(), 0, 10));
  };
}

// The next attribute code of the type: the highest + 1.
void NovoAtributo(TTelaGenerica& Tela) {
  TClientDataSet& A = *Tela.DataSetPorNome("cdsAtributosTiposGrade");
  // The search runs over a copy, because moving through the real data set would leave the row
  // being inserted.
  TClientDataSet Outros;
  A.CopiaDadosPara(Outros, false);
  int Maior = 0;
  for (Outros.First(); !Outros.Eof(); Outros.Next()) Maior = std::max(Maior, Outros.FieldByName("Codigo").AsInteger());
  // Codes 1, 2 and 7 give 8, so gaps are not filled; a type without attributes starts at 1.
  A.FieldByName("Codigo").SetAsInteger(Maior + 1);
}

}  // namespace

// Ties the screen's events to the functions above. Both reduced descriptions fill on entering the
// field, so the user sees the proposed text and can change it before leaving.
extern const DefinicaoTela CadTiposGrade{
    .Classe = "TCadTiposGrade",
    .Caption = "Tipos de Grade",
    .Rotina = "AbreCadTiposGrade",
    .Modulo = "DMCadTiposGrade",
    .Provedor = "dspCadTiposGrade",
    .DataSet = "cdsTiposGrade",
    .Barra = {.Tabela = "TIPOSGRADE",
              .Generator = "G_TIPOSGRADE",
              .Numeracao = "TIPOS DE GRADES",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioTiposGrades",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;DescricaoReduzida|Descrição Reduzida;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Maiusculas = true, .Obrigatorio = true},
               {.Campo = "DescricaoReduzida", .Caption = "Descrição Reduzida", .Tamanho = 10, .Maiusculas = true,
                .Obrigatorio = true},
               {.Campo = "TamAtributoCodigoProduto", .Caption = "Tam.Cód.Produto", .Tipo = TTipoCampo::Numero,
                .Digitos = 1}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                {.Campo = "DescricaoReduzida", .Titulo = "Descrição Reduzida", .Largura = 10}},
    .Detalhes = {{.Nome = "Atributos",
                  .Caption = "Atributos",
                  .DataSet = "cdsAtributosTiposGrade",
                  .CampoAninhado = "QAtributosTipoGrade",
                  .Generator = "G_ATRIBUTOSTIPOGRADE",
                  .CampoChave = "Codigo",
                  .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Obrigatorio = true,
                              .Digitos = 6},
                             {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Maiusculas = true,
                              .Obrigatorio = true},
                             {.Campo = "DescricaoReduzida", .Caption = "Descrição Reduzida", .Tamanho = 10,
                              .Maiusculas = true, .Obrigatorio = true}},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "DescricaoReduzida", .Titulo = "Descr.Reduzida", .Largura = 10}}}},
    .Eventos = {{"TCadTiposGrade", "OnShow", [](TTelaGenerica& Tela) { Tipos(Tela).LeConfiguracao(); }},
                {"cdsTiposGrade", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // Orders by code only when no order is set, so reopening the data keeps an
                   // order already in use.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("Codigo");
                 }},
                {"cdsTiposGrade", "AfterInsert",
                 [](TTelaGenerica& Tela) {
                   // A new type proposes the whole grid part as its length, a value that passes
                   // ConfereTamanho unchanged.
                   Tela.DataSet().FieldByName("TamAtributoCodigoProduto").SetAsInteger(Tipos(Tela).TamanhoGrade);
                 }},
                {"DBEDTamAtributoCodigoProduto", "OnExit", ConfereTamanho},
                {"DBEDDescricaoReduzida", "OnEnter", CopiaDescricao("cdsTiposGrade")},
                {"DBEDDescricaoReduzidaAtributos", "OnEnter", CopiaDescricao("cdsAtributosTiposGrade")},
                {"cdsAtributosTiposGrade", "AfterInsert", NovoAtributo}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadTiposGrade;
      return new TCadTiposGrade(Dono, CadTiposGrade);
    },
};
