// The text form layout editor: the layouts of a document kind with their
// areas, each area's fields and filters, and the layout's pictures.
#include "Lib/core/ConsultaTela.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibServidor.h"
#include "forms/cadastros/CadConfiguracaoFormulariosRegras.h"
#include "forms/comum/DefinicaoTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

// The handlers that write to the field record test this first, because the selector and the
// lookups also raise their events while the user is just browsing, when the dataset must not be
// changed.
bool EditandoFormulario(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// Blanks are trimmed, so a fixed text made of spaces counts as no text and TipoDoCampo does not
// take the record for a fixed text one.
bool Vazio(const TField& F) { return Utf8::Apara(F.AsString()).empty(); }

// The sources of a catalogue field and of a user-defined field.
const char* const FonteCampo[] = {"FK_CAMPOSFORMULARIODISPONIVEIS", "FK_BASEUSUARIO"};
// Both arrays hold the field's column and then its table's column. MudaTipoCampo clears them with
// loops of two, so a longer array needs those loops changed as well.
const char* const FonteCampoMD[] = {"FK_CAMPOSMD", "FK_FINALIDADECAMPOSMD"};

}  // namespace

// Describes the whole screen as data that TTelaGenerica receives through the constructor. Campos
// and Filtros name Loops as their Mestre, so their rows belong to the current area, while Loops
// and Imagens hang directly on the layout. The control names in Eventos join a prefix, the column
// and the detail's name, as in DBEDLinhaFinalLoops for LinhaFinal of Loops; renaming a column or a
// detail means renaming its events too.
extern const DefinicaoTela CadConfiguracaoFormularios{
    .Classe = "TCadConfiguracaoFormularios",
    .Caption = "Configuração de Formularios",
    .Rotina = "AbreCadConfiguracaoFormularios",
    .Argumentos = "tipo, chave",
    .Modulo = "DMCadConfiguracaoFormularios",
    .Provedor = "dspCadConfiguracaoFormularios",
    .DataSet = "cdsConfiguracaoFormularios",
    .Barra = {.Nome = "TBarConfiguracaoFormularios",
              .Tabela = "CONFIGURACAOFORMULARIOS",
              .Generator = "G_CONFIGURACAOFORMULARIOS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6},
               {.Campo = "TamanhoFormulario", .Caption = "Linhas Formulario", .Tipo = TTipoCampo::Numero,
                .Digitos = 6, .MesmaLinha = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 40, .Obrigatorio = true},
               {.Campo = "NumeroDeVias", .Caption = "N.Vias", .Tipo = TTipoCampo::Numero, .Digitos = 2,
                .MesmaLinha = true},
               {.Campo = "LinhasPorPolegada", .Caption = "Salto de Linha", .Tipo = TTipoCampo::Numero, .Digitos = 1},
               {.Campo = "LoopVariavel", .Caption = "Loop Variável", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "EjectNoFinal", .Caption = "Eject no Final", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true}},
    .Grupos = {{.Nome = "GrpFolha",
                .Caption = " Folha NN/TT: ",
                .Campos = {{.Campo = "LinhaFolha", .Caption = "Linha", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                           {.Campo = "ColunaFolha", .Caption = "Coluna", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                            .MesmaLinha = true}}},
               {.Nome = "GrpNotaSaida",
                .Caption = " Nota de Saída: ",
                .Campos = {{.Campo = "LinhaPortCat", .Caption = "Linha", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                           {.Campo = "ColunaPortCat", .Caption = "Coluna", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                            .MesmaLinha = true},
                           {.Campo = "NfsPrenumerada", .Caption = "Pré Numerada", .Tipo = TTipoCampo::SimNao,
                            .MesmaLinha = true}}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "TamanhoFormulario", .Titulo = "Qtd Linhas Formulario", .Largura = 8},
                {.Campo = "LinhasPorPolegada", .Titulo = "Linhas Por Polegada", .Largura = 8}},
    .Detalhes = {{.Nome = "Loops",
                  .Caption = "Loops",
                  .DataSet = "cdsLoopFormularios",
                  .CampoAninhado = "QLoopFormularios",
                  .Generator = "G_LOOPFORMULARIOS",
                  .Campos = {{.Campo = "FK_TipoLoop", .Caption = "Tipo Loop", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "TipoLoop"},
                             {.Campo = "LinhaInicial", .Caption = "Linha Inicial", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3},
                             {.Campo = "LinhaFinal", .Caption = "Linha Final", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3, .MesmaLinha = true}},
                  .Colunas = {{.Campo = "FK_TipoLoop", .Titulo = "Tipo Loop", .Largura = 6},
                              {.Campo = "LinhaInicial", .Titulo = "Linha Inicial", .Largura = 6},
                              {.Campo = "LinhaFinal", .Titulo = "Linha Final", .Largura = 6}}},
                 {.Nome = "Campos",
                  .Caption = "Campos",
                  .DataSet = "cdsCamposFormularioSelecionados",
                  .CampoAninhado = "QCamposFormularioSelecionados",
                  .Mestre = "Loops",
                  .Generator = "G_CAMPOSFORMULARIOSELECIONADOS",
                  .AceitaRepetidos = true,
                  .Vertical = true,
                  .Campos = {{.Campo = "Linha", .Caption = "Linha", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                             {.Campo = "Coluna", .Caption = "Coluna", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                              .MesmaLinha = true},
                             {.Campo = "Compactado", .Caption = "Compactado", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true},
                             {.Campo = "Expandido", .Caption = "Expandido", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true},
                             {.Campo = "Negrito", .Caption = "Negrito", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
                             {.Campo = "CampoRodape", .Caption = "Campo Rodapé", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true},
                             {.Campo = "FK_BaseUsuario", .Caption = "Tabela Origem", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "BaseUsuarioFormulario"},
                             {.Campo = "FK_CamposFormularioDisponiveis", .Caption = "Campo",
                              .Tipo = TTipoCampo::Lookup, .Lookup = "CamposFormularioDisponiveis", .MesmaLinha = true},
                             {.Campo = "FK_FinalidadeCamposMD", .Caption = "Tabela Modelagem Dinâmica",
                              .Tipo = TTipoCampo::Lookup, .Lookup = "FinalidadeCamposMDFormulario"},
                             {.Campo = "FK_CamposMD", .Caption = "Campo Modelagem Dinâmica", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "CamposMDDaFinalidade", .MesmaLinha = true},
                             {.Campo = "PosicaoInicial", .Caption = "Pos.Inicial", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3},
                             {.Campo = "PosicaoFinal", .Caption = "Pos.Final", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3, .MesmaLinha = true},
                             {.Campo = "Ocorrencia", .Caption = "Ocorr.", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                              .MesmaLinha = true},
                             {.Campo = "FK_AreaLoopImprimir", .Caption = "Área para Impressão",
                              .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "TipoLoop"},
                             {.Campo = "Tamanho", .Caption = "Tamanho", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                             {.Campo = "QuebraLinha", .Caption = "Quebra", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true},
                             {.Campo = "Inteiros", .Caption = "Int.", .Tipo = TTipoCampo::Numero, .Digitos = 2},
                             {.Campo = "Decimais", .Caption = "Dec.", .Tipo = TTipoCampo::Numero, .Digitos = 2,
                              .MesmaLinha = true},
                             {.Campo = "SeparadorMilhar", .Caption = "Separador de milhar",
                              .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
                             {.Campo = "ZerosAEsquerda", .Caption = "Zeros à esquerda", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true},
                             {.Campo = "SuprimeValorZero", .Caption = "Suprime valor zero",
                              .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
                             {.Campo = "Ano4Digitos", .Caption = "Ano 4 digitos", .Tipo = TTipoCampo::SimNao},
                             {.Campo = "TextoFixo", .Caption = "Texto Fixo", .Tamanho = 100, .TamanhoDigitado = 40}},
                  .Colunas = {{.Campo = "Linha", .Titulo = "Linha", .Largura = 5},
                              {.Campo = "Coluna", .Titulo = "Coluna", .Largura = 6},
                              {.Campo = "CalcNomeCampo", .Titulo = "Campo", .Largura = 20},
                              {.Campo = "TextoFixo", .Titulo = "Texto Fixo", .Largura = 20}}},
                 {.Nome = "Filtros",
                  .Caption = "Filtros",
                  .DataSet = "cdsFiltrosLoopFormularios",
                  .CampoAninhado = "qFiltrosLoopFormularios",
                  .Mestre = "Loops",
                  .Generator = "G_FILTROSLOOPFORMULARIOS",
                  .Campos = {{.Campo = "Fk_TabelasDisponiveis", .Caption = "Tab.Disp.", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "TabelasDisponiveis"},
                             {.Campo = "Filtro", .Caption = "Filtro", .Tamanho = 200, .TamanhoDigitado = 40}},
                  .Colunas = {{.Campo = "Caminho", .Titulo = "Caminho", .Largura = 30, .SoLeitura = true},
                              {.Campo = "Filtro", .Titulo = "Filtro", .Largura = 30}}},
                 {.Nome = "Imagens",
                  .Caption = "Imagens",
                  .DataSet = "cdsImagensFormularios",
                  .CampoAninhado = "QImagemFormularios",
                  .Generator = "G_IMAGENSFORMULARIOS",
                  .Campos = {{.Campo = "Topo", .Caption = "Topo", .Tipo = TTipoCampo::Numero, .Digitos = 4},
                             {.Campo = "Esquerda", .Caption = "Esquerda", .Tipo = TTipoCampo::Numero, .Digitos = 4,
                              .MesmaLinha = true},
                             {.Campo = "Altura", .Caption = "Altura", .Tipo = TTipoCampo::Numero, .Digitos = 4,
                              .MesmaLinha = true},
                             {.Campo = "Largura", .Caption = "Largura", .Tipo = TTipoCampo::Numero, .Digitos = 4,
                              .MesmaLinha = true},
                             {.Campo = "FK_Imagens", .Caption = "Imagem", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "Imagens"}},
                  .Colunas = {{.Campo = "Descricao", .Titulo = "Imagem", .Largura = 30, .SoLeitura = true},
                              {.Campo = "Topo", .Titulo = "Topo", .Largura = 6},
                              {.Campo = "Esquerda", .Titulo = "Esquerda", .Largura = 6}}}},
    .Padroes = {{"TamanhoFormulario", "66"},
                {"LinhasPorPolegada", "6"},
                {"NfsPrenumerada", "N"},
                {"LoopVariavel", "N"},
                {"EjectNoFinal", "N"},
                {"Grafico", "N"},
                {"NumeroDeVias", "1"}},
    .Botoes = {{"BtnReposiciona", "R"},
               {"BtnCompacta", "C"},
               {"BtnDuplica", "Duplica Config."},
               {"BtnExporta", "E&xporta"},
               {"BtnImporta", "Importa"}},
    .Eventos = {{"cdsConfiguracaoFormularios", "BeforeOpen", RegrasConfiguracaoFormularios::ParametrosLayouts},
                {"cdsConfiguracaoFormularios", "AfterInsert", RegrasConfiguracaoFormularios::NovoLayout},
                {"cdsCamposFormularioSelecionados", "AfterInsert", RegrasConfiguracaoFormularios::NovoCampo},
                {"cdsLoopFormularios", "BeforePost", RegrasConfiguracaoFormularios::GravaArea},
                {"BtnAltera", "OnClick", RegrasConfiguracaoFormularios::RecusaAlteracao},
                {"BtnExclue", "OnClick", RegrasConfiguracaoFormularios::RecusaExclusao},
                {"DBEDLinhaPortCat", "OnExit", RegrasConfiguracaoFormularios::ConfereLinhaPortCat},
                {"DBEDLinhaFolha", "OnExit", RegrasConfiguracaoFormularios::ConfereLinhaFolha},
                {"DBEDLinhaInicialLoops", "OnExit", RegrasConfiguracaoFormularios::ConfereLinhaInicial},
                {"DBEDLinhaFinalLoops", "OnExit", RegrasConfiguracaoFormularios::ConfereLinhaFinal},
                {"DBEDLinhaCampos", "OnExit", RegrasConfiguracaoFormularios::ConfereLinhaCampo},
                {"DBCKQuebraLinhaCampos", "OnExit", RegrasConfiguracaoFormularios::ConfereQuebraLinha},
                {"TbCampos", "AfterModoEdicao", RegrasConfiguracaoFormularios::HabilitaAreaImpressao},
                {"TbCampos", "AfterModoEdicao", RegrasConfiguracaoFormularios::HabilitaReposiciona},
                {"TbCampos", "AfterModoConsulta", RegrasConfiguracaoFormularios::HabilitaReposiciona},
                {"DBEDPosicaoFinalCampos", "OnExit", RegrasConfiguracaoFormularios::ConferePosicaoFinal},
                {"DBEDOcorrenciaCampos", "OnExit", RegrasConfiguracaoFormularios::ConfereOcorrencia},
                {"DBLCFK_TipoLoopLoops", "OnExit", RegrasConfiguracaoFormularios::ConfereTipoLoop},
                {"DBLCFk_TabelasDisponiveisFiltros", "OnExit", RegrasConfiguracaoFormularios::EscolheTabelaFiltro},
                {"BtnReposiciona", "OnClick", RegrasConfiguracaoFormularios::Reposiciona},
                {"BtnCompacta", "OnClick", RegrasConfiguracaoFormularios::CompactaCampos},
                {"BtnDuplica", "OnClick", RegrasConfiguracaoFormularios::Duplica},
                {"BtnExporta", "OnClick", RegrasConfiguracaoFormularios::Exporta},
                {"BtnImporta", "OnClick", RegrasConfiguracaoFormularios::Importa}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadConfiguracaoFormularios(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // Missing arguments count as 0: a list holding just 3 opens kind 3 with key 0.
      return AbreCadConfiguracaoFormularios(Dono, Valores.empty() ? 0 : Valores[0],
                                            Valores.size() > 1 ? Valores[1] : 0);
    },
};

// Takes the screen the definition built and rearranges the Campos detail so that alternative rows
// share one place, then hooks up the selector and the lookups. Tops are measured before the rows
// they describe are moved, so the order of the steps matters: a top read after its row has moved
// would shift later rows by a wrong amount.
TCadConfiguracaoFormularios::TCadConfiguracaoFormularios(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao) {
  // One area per kind, one filter per table, one row per picture.
  Detalhe("Loops")->Barra->SetCamposValidacao("FK_TIPOLOOP");
  Detalhe("Filtros")->Barra->SetCamposValidacao("FK_TABELASDISPONIVEIS");
  Detalhe("Imagens")->Barra->SetCamposValidacao("FK_IMAGENS");
  TClientDataSet& Campos = Detalhe("Campos")->DataSet;
  // Both calculated columns are created here, before AbreCadConfiguracaoFormularios calls Abre.
  // The grid of the definition shows CalcNomeCampo, and CalculaNomeTipoCampo fills the values from
  // the other columns of the row.
  Campos.CriaCampo("CalcNomeCampo", TFieldType::ftString, TFieldKind::fkCalculated, 100);
  Campos.CriaCampo("CalcTipoCampo", TFieldType::ftString, TFieldKind::fkCalculated, 100);
  Campos.OnCalcFields = [](TClientDataSet& D) { RegrasConfiguracaoFormularios::CalculaNomeTipoCampo(D); };
  cdsCopiaConfigFormularios.RemoteServer = &Modulo();
  cdsCopiaConfigFormularios.ProviderName = "dspCopiaConfigFormularios";
  TWinControl* TipoLoop = Detalhe("Loops")->Controles.at("FK_TIPOLOOP");
  auto Entra = TipoLoop->OnEnter;
  // Remembers the area's kind as the user enters the lookup, with null as 0, so that code run on
  // leaving can tell what it was before. The handler already installed is kept and runs first.
  TipoLoop->OnEnter = [this, Entra](TComponent* Sender) {
    if (Entra) Entra(Sender);
    const TField& F = Detalhe("Loops")->DataSet.FieldByName("FK_TIPOLOOP");
    FTipoLoopAnterior = F.IsNull() ? 0 : F.AsInteger();
  };

  // The data-type pages in one place under the source, the fixed text over
  // the source, and " Tipo Campo: " above them.
  TDetalhe& D = *Detalhe("Campos");
  const auto Linha = [&D](const char* Campo) { return LinhaDe(*D.Controles.at(Campo)); };
  // The catalogue field's source and the user-defined field's on one row.
  const std::vector<TControl*> FonteCatalogo = Linha("FK_BASEUSUARIO"), FonteUsuario = Linha("FK_FINALIDADECAMPOSMD");
  const int TopoCatalogo = TopoDe(FonteCatalogo), TopoUsuario = TopoDe(FonteUsuario);
  // With the catalogue row at 100 and the user-defined row at 130, a control at 133 goes to 103.
  // The next call then passes 131 as the starting top and -30 as the amount, closing the gap the
  // row left.
  for (TControl* C : FonteUsuario) C->SetTop(C->Top() - TopoUsuario + TopoCatalogo);
  DeslocaCampos(*this, D, TopoUsuario + 1, -(TopoUsuario - TopoCatalogo));
  // The position row and the print area row serve both the catalogue and the user-defined source.
  // They are gathered here to be added to both pages of the selector, and stay out of the fixed
  // text page.
  std::vector<TControl*> Fonte = Linha("POSICAOINICIAL");
  for (TControl* C : Linha("FK_AREALOOPIMPRIMIR")) Fonte.push_back(C);
  // The index is the data type less one: 0 holds the character row, 1 the number row and 2 the
  // date row. MostraTipoCampo and AtivaAbaTipo rely on this when they compare P + 1 with the type.
  FPaginasTipo[0] = Linha("TAMANHO");
  FPaginasTipo[1] = Linha("INTEIROS");
  FPaginasTipo[2] = Linha("ANO4DIGITOS");
  std::vector<TControl*> Texto = Linha("TEXTOFIXO");
  // These tops are read after the user-defined row was folded in and before the rows below are
  // moved. TopoCatalogo can be reused because that row has stayed in place.
  const int TopoFonte = TopoCatalogo, TopoCaracter = TopoDe(FPaginasTipo[0]), TopoNumerico = TopoDe(FPaginasTipo[1]),
            TopoData = TopoDe(FPaginasTipo[2]), TopoTexto = TopoDe(Texto);
  TWinControl& TextoFixo = *D.Controles.at("TEXTOFIXO");
  // Finds the top of whatever follows the fixed text, starting from one row's pitch as the upper
  // limit. With the number, date and text rows at 200, 230 and 260 the start is 290; if the text
  // box is 21 high and a control sits at 285, that is at or below its bottom edge of 281 and
  // Abaixo becomes 285.
  int Abaixo = TopoTexto + (TopoData - TopoNumerico);
  for (const TControl* C : TextoFixo.Parent()->Controls())
    if (C->Top() >= TextoFixo.Top() + TextoFixo.Height()) Abaixo = std::min(Abaixo, C->Top());
  // Brings the number and date rows up to the character row, keeping small differences inside a
  // row: with the rows at 200 and 170, a number control at 203 lands at 173.
  for (int P = 1; P < 3; ++P)
    for (TControl* C : FPaginasTipo[P]) C->SetTop(C->Top() - (P == 1 ? TopoNumerico : TopoData) + TopoCaracter);
  for (TControl* C : Texto) C->SetTop(C->Top() - TopoTexto + TopoFonte);
  // The number, date and text rows have left their places, so what comes after them is lifted by
  // the space they took. With Abaixo at 285 and the number row at 200 the amount is -85, which
  // brings a control from 285 to 200.
  DeslocaCampos(*this, D, TopoTexto, -(Abaixo - TopoNumerico));
  const int AlturaSeletor = 24;
  // Runs last among the moves and opens 24 pixels at the source's top for the selector. The panel
  // is made 22 high, which leaves a gap of 2 above the source row.
  DeslocaCampos(*this, D, TopoFonte, AlturaSeletor);
  FSeletor = std::make_unique<TSeletorTipoCampo>(
      *this, *TextoFixo.Parent(), " Tipo Campo: ",
      std::vector<TSeletorTipoCampo::TBotao>{
          {"RBCampo", "Campo"}, {"RBCampoMD", "Campo MD"}, {"RBTextoFixo", "Texto Fixo"}});
  FSeletor->Painel->SetBounds(Fonte.front()->Left(), TopoFonte, FSeletor->Painel->Width(), AlturaSeletor - 2);
  // The panel starts at the left of the first shared control and is pulled further left if another
  // shared control begins before it.
  for (const TControl* C : Fonte) FSeletor->Painel->SetLeft(std::min(FSeletor->Painel->Left(), C->Left()));
  FSeletor->Paginas[tcCampo] = FonteCatalogo;
  FSeletor->Paginas[tcCampoMD] = FonteUsuario;
  // The shared controls are appended to both pages, so switching between the two sources changes
  // just the first row.
  for (const int Tipo : {tcCampo, tcCampoMD})
    FSeletor->Paginas[Tipo].insert(FSeletor->Paginas[Tipo].end(), Fonte.begin(), Fonte.end());
  FSeletor->Paginas[tcTextoFixo] = Texto;
  FSeletor->AoEscolher = [this](int Tipo) { MudaTipoCampo(static_cast<TTipoCampoFormulario>(Tipo)); };

  // The link listens to the record through TEXTOFIXO, so that moving to another field or starting
  // an insert reaches MostraCampoAtual. It is stored in FLigacoes, where the destructor finds it.
  auto& Ligacao = FLigacoes.emplace_back(std::make_unique<TFieldDataLink>());
  Ligacao->SetDataSource(&D.Fonte);
  Ligacao->SetFieldName("TEXTOFIXO");
  Ligacao->OnDataChange = [this] { MostraCampoAtual(); };
  const auto Edicao = D.Barra->OnAfterModoEdicao;
  // The selector can be used while a field is being edited and is locked again in consult mode.
  // Both handlers call the one installed before them, which keeps the behaviour the generic screen
  // or the definition attached.
  D.Barra->OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    FSeletor->Painel->SetEnabled(true);
  };
  const auto Consulta = D.Barra->OnAfterModoConsulta;
  D.Barra->OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    FSeletor->Painel->SetEnabled(false);
    // After a cancelled edit the selector may still show the kind the user had picked, so it is
    // set again from the record.
    MostraCampoAtual();
  };
  // The dataset is not open yet, so this shows the catalogue page with the three data type rows
  // hidden.
  MostraTipoCampo(tcCampo);
  LigaFontes();
}

TCadConfiguracaoFormularios::~TCadConfiguracaoFormularios() {
  // Detaches the links while the form is still whole, so a data change raised during destruction
  // cannot call MostraCampoAtual on members already gone.
  for (auto& L : FLigacoes) L->SetDataSource(nullptr);
}

void TCadConfiguracaoFormularios::RestauraFormato() { RegrasConfiguracaoFormularios::PadroesCampo(*this); }

TKvDbLookupComboBox& TCadConfiguracaoFormularios::LookupFonte(const char* Campo) {
  // Campo must be the upper-case key of a lookup in the Campos detail. A missing key throws from
  // at, and a control of another class throws std::bad_cast.
  return dynamic_cast<TKvDbLookupComboBox&>(*Detalhe("Campos")->Controles.at(Campo));
}

// The sources listed are those of the layout's document kind and the area's
// kind; a field chosen brings its type and name, and changing the table of
// a chosen field is asked first.
void TCadConfiguracaoFormularios::LigaFontes() {
  // A dataset not open yet gives no rows.
  const auto Parametro = [](TParams& Params, const char* Nome, TClientDataSet& D) {
    const TField* Valor = D.Active() ? D.FindField(Nome) : nullptr;
    // A closed dataset, a missing column and a null value end the same way, as a null parameter. A
    // key is passed on just when there is a real one.
    Params.ParamByName(Nome).Value = !Valor || Valor->IsNull() ? TValor() : TValor::Inteiro32(Valor->AsInteger());
  };
  for (const char* Campo : {"FK_BASEUSUARIO", "FK_CAMPOSFORMULARIODISPONIVEIS", "FK_FINALIDADECAMPOSMD"}) {
    TKvDbLookupComboBox& Lookup = LookupFonte(Campo);
    // The parameters are filled when the list is about to be read, not once at start-up, because
    // the current layout and area change while the screen is open.
    Lookup.OnBeforeAtivaSelect = [this, &Lookup, Parametro](TComponent*) {
      Parametro(Lookup.Params, "FK_FINALIDADEFORMULARIO", DataSet());
      Parametro(Lookup.Params, "FK_TIPOLOOP", Detalhe("Loops")->DataSet);
    };
  }
  TKvDbLookupComboBox& Finalidade = LookupFonte("FK_FINALIDADECAMPOSMD");
  TKvDbLookupComboBox& CampoMD = LookupFonte("FK_CAMPOSMD");
  CampoMD.OnBeforeAtivaSelect = [this, &Finalidade, &CampoMD, Parametro](TComponent*) {
    if (Detalhe("Campos")->DataSet.Active()) Finalidade.AtualizaRegistro();
    Parametro(CampoMD.Params, "FK_FINALIDADECAMPOSMD", Detalhe("Campos")->DataSet);
  };
  struct TFonte {
    const char* Tabela;
    const char* Campo;
  };
  // F and Coluna are captured by value in the handlers below, since these loop variables are gone
  // by the time the events fire.
  for (const TFonte F : {TFonte{"FK_BASEUSUARIO", "FK_CAMPOSFORMULARIODISPONIVEIS"},
                         TFonte{"FK_FINALIDADECAMPOSMD", "FK_CAMPOSMD"}}) {
    for (const char* Coluna : {F.Tabela, F.Campo}) {
      TKvDbLookupComboBox& Lookup = LookupFonte(Coluna);
      Lookup.OnEnter = [this, Coluna, Antes = Lookup.OnEnter](TComponent* Sender) {
        if (Antes) Antes(Sender);
        // One FValorAoEntrar serves the four lookups, which works because the value is taken on
        // entering a control and compared on leaving that same control.
        FValorAoEntrar = Detalhe("Campos")->DataSet.FieldByName(Coluna).AsString();
      };
    }
    LookupFonte(F.Tabela).OnExit = [this, F, Antes = LookupFonte(F.Tabela).OnExit](TComponent* Sender) {
      if (Antes) Antes(Sender);
      TrocaTabela(F.Tabela, F.Campo);
    };
    LookupFonte(F.Campo).OnExit = [this, F, Antes = LookupFonte(F.Campo).OnExit](TComponent* Sender) {
      if (Antes) Antes(Sender);
      EscolheCampo(F.Campo);
    };
  }
}

// Runs on leaving the table's lookup. There is nothing to ask when the record is not being edited,
// the table is the same as on entering, or no field was chosen yet. Otherwise the field belongs to
// the old table, so it is either dropped on confirmation or the old table is put back.
void TCadConfiguracaoFormularios::TrocaTabela(const char* Tabela, const char* Campo) {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  TField& Escolhida = D.FieldByName(Tabela);
  if (!EditandoFormulario(D) || Escolhida.AsString() == FValorAoEntrar || D.FieldByName(Campo).IsNull()) return;
  if (Mensagem("Confirma troca de tabela e eliminacao de Campo ?", 3, bmNao) != mrYes) {
    // An empty starting value is restored as null and not as an empty text, because this is a key
    // column that other code tests with IsNull or reads as a number.
    if (FValorAoEntrar.empty()) Escolhida.Clear();
    else Escolhida.SetAsString(FValorAoEntrar);
    return;
  }
  const bool Catalogo = std::string(Campo) == "FK_CAMPOSFORMULARIODISPONIVEIS";
  // The type and the external name were copied from the chosen field by EscolheCampo, so they go
  // away with it.
  for (const char* Coluna : {Campo, Catalogo ? "FK_TIPOCAMPO" : "FK_TIPOCAMPOMD", Catalogo ? "NOMEEXTERNO" : "NOMEEXTERNOMD"})
    D.FieldByName(Coluna).Clear();
  RestauraFormato();
  // Type 0 matches none of the three rows, so they are hidden until a new field brings its type.
  AtivaAbaTipo(0);
}

// Looks up the field just chosen and copies its type, external name and table into the record, so
// choosing a field directly also fills in the table. An unchanged or cleared choice, or a key the
// query does not find, leaves the record as it is.
void TCadConfiguracaoFormularios::EscolheCampo(const char* Campo) {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  const TField& Escolhido = D.FieldByName(Campo);
  if (!EditandoFormulario(D) || Escolhido.AsString() == FValorAoEntrar || Escolhido.IsNull()) return;
  const bool Catalogo = std::string(Campo) == "FK_CAMPOSFORMULARIODISPONIVEIS";
  auto Fonte = ConsultaTela(Catalogo ? "Cadastros.CampoDisponivelFormulario" : "Cadastros.CampoMDFormulario");
  Fonte->Params.ParamByName("PK").Value = TValor::Inteiro32(Escolhido.AsInteger());
  Fonte->Abre();
  if (Fonte->IsEmpty()) return;
  const char* const Colunas[] = {Catalogo ? "FK_TIPOCAMPO" : "FK_TIPOCAMPOMD", Catalogo ? "NOMEEXTERNO" : "NOMEEXTERNOMD",
                                 Catalogo ? "FK_BASEUSUARIO" : "FK_FINALIDADECAMPOSMD"};
  // The values are taken by position: the first three columns of both queries must be the type,
  // the external name and the table, in that order.
  for (int I = 0; I < 3; ++I) D.FieldByName(Colunas[I]).SetValue(Fonte->Fields(I).Value());
  AtivaAbaTipo(Fonte->Fields(0).IsNull() ? 0 : Fonte->Fields(0).AsInteger());
}

// Works out the kind from the data. Fixed text wins over the other sources, then a user-defined
// field, and a record with neither counts as a catalogue field, which includes a blank new one.
// The const_cast is needed to call Detalhe from a const method.
TCadConfiguracaoFormularios::TTipoCampoFormulario TCadConfiguracaoFormularios::TipoDoCampo() const {
  const TClientDataSet& D = const_cast<TCadConfiguracaoFormularios&>(*this).Detalhe("Campos")->DataSet;
  return !Vazio(D.FieldByName("TEXTOFIXO"))     ? tcTextoFixo
         : !D.FieldByName("FK_CAMPOSMD").IsNull() ? tcCampoMD
                                                  : tcCampo;
}

void TCadConfiguracaoFormularios::MostraTipoCampo(TTipoCampoFormulario Tipo) {
  FSeletor->Mostra(Tipo);
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  const char* Campo = Tipo == tcCampo ? "FK_TIPOCAMPO" : "FK_TIPOCAMPOMD";
  // The type is read from the column that goes with the source shown. Fixed text, a closed dataset
  // and an empty one give no type, so Dado stays 0 and the three rows are hidden. With type 2, P
  // is 1 and the INTEIROS row appears.
  const TField* TipoDado = Tipo != tcTextoFixo && D.Active() && !D.IsEmpty() ? &D.FieldByName(Campo) : nullptr;
  const int Dado = TipoDado && !TipoDado->IsNull() ? TipoDado->AsInteger() : 0;
  for (int P = 0; P < 3; ++P)
    for (TControl* C : FPaginasTipo[P]) C->SetVisible(P + 1 == Dado);
}

// Unlike MostraTipoCampo, this takes the type from the caller and also changes the record: while
// editing, the settings of the other two types are cleared. Type 2, for example, calls LimpaTipos
// with true, false, true and so keeps the number settings. Outside 1 to 3 just the display
// changes.
void TCadConfiguracaoFormularios::AtivaAbaTipo(int Tipo) {
  for (int P = 0; P < 3; ++P)
    for (TControl* C : FPaginasTipo[P]) C->SetVisible(P + 1 == Tipo);
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  if (Tipo < 1 || Tipo > 3 || !EditandoFormulario(D)) return;
  RegrasConfiguracaoFormularios::LimpaTipos(D, Tipo != 1, Tipo != 2, Tipo != 3);
}

// Called by the data link on changes of the record as well as on moving between records.
// FIncluindo remembers that an insert was already seen, so the starting page is set once per
// insert; later changes during that insert, or during an edit, return early and do not undo the
// kind the user has picked.
void TCadConfiguracaoFormularios::MostraCampoAtual() {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  const bool Inclusao = D.Active() && D.State() == TDataSetState::dsInsert;
  const bool NovaInclusao = Inclusao && !FIncluindo;
  FIncluindo = Inclusao;
  if (!D.Active() || D.State() == TDataSetState::dsEdit || (Inclusao && !NovaInclusao)) return;
  if (NovaInclusao) {
    // A new field: a catalogue field of characters.
    MostraTipoCampo(tcCampo);
    // This comes second because MostraTipoCampo sets the rows from the record's own type, which
    // may still be null; the call here then brings up the character row.
    return AtivaAbaTipo(1);
  }
  MostraTipoCampo(D.IsEmpty() ? tcCampo : TipoDoCampo());
}

// Handles a click on the selector. A change of kind drops what the record holds for the old one,
// asking first where the user could lose a fixed text or the data behind a new fixed text. When
// the change is refused or not possible, the page is shown again for the kind in force, which puts
// the button back.
void TCadConfiguracaoFormularios::MudaTipoCampo(TTipoCampoFormulario Novo) {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  const TTipoCampoFormulario Atual = TipoCampo();
  if (Novo == Atual || !EditandoFormulario(D)) return MostraTipoCampo(Atual);
  const auto Confirma = [](const char* Texto) { return Mensagem(Texto, 3, bmNao) == mrYes; };
  if (Novo == tcTextoFixo) {
    // A field that holds nothing goes to fixed text without a question.
    if (!RegrasConfiguracaoFormularios::CampoVazio(D)) {
      if (!Confirma("Confirma eliminacao de Dados do Campo ?")) return MostraTipoCampo(TipoDoCampo());
      RestauraFormato();
      RegrasConfiguracaoFormularios::LimpaTipos(D, true, true, true);
      // Both source pairs are cleared, so the record keeps no field key beside the fixed text
      // about to be typed.
      for (const auto* Fonte : {FonteCampo, FonteCampoMD})
        for (int I = 0; I < 2; ++I) D.FieldByName(Fonte[I]).Clear();
    }
    return MostraTipoCampo(tcTextoFixo);
  }
  if (!Vazio(D.FieldByName("TEXTOFIXO"))) {
    if (!Confirma("Confirma eliminacao de Texto Fixo ?")) return MostraTipoCampo(tcTextoFixo);
    D.FieldByName("TEXTOFIXO").Clear();
  }
  // The pair of the source being left is cleared. TipoDoCampo decides by FK_CAMPOSMD, so a value
  // left there would bring the record back as a user-defined field.
  const char* const* Outra = Novo == tcCampo ? FonteCampoMD : FonteCampo;
  for (int I = 0; I < 2; ++I) D.FieldByName(Outra[I]).Clear();
  MostraTipoCampo(Novo);
}

void TCadConfiguracaoFormularios::MostraPosicao() {
  TDetalhe& D = *Detalhe("Campos");
  const TField* Coluna = D.DataSet.Active() ? D.DataSet.FindField("COLUNA") : nullptr;
  const int Inicio = !Coluna || Coluna->IsNull() ? 0 : static_cast<int>(Coluna->AsFloat());
  // The caret offset starts at 0, so before the first character the column itself is shown. With
  // column 10 and the caret after five characters the label reads 15; an empty column counts as 0.
  LbPosicao->SetCaption("Posição: " +
                        std::to_string(Inicio + dynamic_cast<TEdit&>(*D.Controles.at("TEXTOFIXO")).SelStart()));
}

// The other constructor has finished by the time this body runs, so the rows are in their final
// places and the selector exists. Both are needed to put the caret label beside the fixed text and
// on its page.
TCadConfiguracaoFormularios::TCadConfiguracaoFormularios(TComponent* Dono)
    : TCadConfiguracaoFormularios(Dono, CadConfiguracaoFormularios) {  // The invoice's copies come from its series, not from the layout.
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    // FTipo is read when editing starts, not here, because AtribuiTipo sets it after construction.
    ControleDoCampo("NumeroDeVias")->SetEnabled(FTipo != 3);
  };
  // The printed column of the fixed text's caret beside it.
  auto& Texto = dynamic_cast<TEdit&>(*Detalhe("Campos")->Controles.at("TEXTOFIXO"));
  LbPosicao = new TLabel(this);
  LbPosicao->SetName("LbPosicao");
  LbPosicao->SetParent(Texto.Parent());
  LbPosicao->SetCaption("Posição: ");
  LbPosicao->SetBounds(Texto.Left() + Texto.Width() + 8, Texto.Top() + 3, 90, 16);
  // Being on the fixed text page, the label is shown and hidden together with the text box. The
  // current page was applied before the label existed, so its first visibility is copied by hand
  // on the next line.
  SeletorTipoCampo().Paginas[tcTextoFixo].push_back(LbPosicao);
  LbPosicao->SetVisible(Texto.Visible());
  // Replaces an event with one that calls the old handler and then refreshes the position. The
  // event is taken by reference so that the assignment reaches the control.
  const auto Segue = [this](TNotifyEvent& Evento) {
    Evento = [this, Antes = Evento](TComponent* Sender) {
      if (Antes) Antes(Sender);
      MostraPosicao();
    };
  };
  Segue(Texto.OnEnter);
  Segue(Texto.OnClick);
  Segue(Texto.OnChange);
  // The arrow keys move the caret without changing the text, so OnChange would miss them. This
  // event has other arguments, which is why Segue cannot wrap it.
  Texto.OnKeyUp = [this, Antes = Texto.OnKeyUp](TComponent* Sender, uint16_t& Key, TShiftState Shift) {
    if (Antes) Antes(Sender, Key, Shift);
    MostraPosicao();
  };
}

// Sets the document kind the screen works on. AbreCadConfiguracaoFormularios calls it before Abre,
// so the kind is known when the layouts are read. The invoice group is shown for kind 3 alone, the
// same kind that locks the number of copies.
void TCadConfiguracaoFormularios::AtribuiTipo(int Tipo) {
  FTipo = Tipo;
  SetCaption("Configuração de " + TituloFormulario(Tipo));
  dynamic_cast<TControl&>(*FindComponent("GrpNotaSaida")).SetVisible(Tipo == 3);
}

std::string TituloFormulario(int Tipo) {
  static const char* const Titulos[] = {"Pedidos de Entrada",
                                        "Solicitação de Orçamento",
                                        "Requisições",
                                        "Notas de Saída",
                                        "Pedido de Saída",
                                        "Orçamento",
                                        "Cotações",
                                        "Orçamento de Manutenção",
                                        "Comprovante de Devolução",
                                        "Ordem de Produção",
                                        "Ordem de Produção por Fases",
                                        "Pré-Nota",
                                        "",
                                        "Ordem de Pagamento"};
  // The kind is the index: 3 gives "Notas de Saída". Kind 12 has an empty title, and a number
  // below 0 or above 13 gives an empty text too. The bound 14 is the length of the table and must
  // grow with it.
  return Tipo >= 0 && Tipo < 14 ? Titulos[Tipo] : "";
}

// Shows the editor for one document kind and waits until it is closed. The result is the toolbar's
// PkRetorno, or 0 when Abre fails and no window is shown. It is read before the form is destroyed
// on return.
int AbreCadConfiguracaoFormularios(TComponent* Dono, int Tipo, int Chave) {
  auto Tela = std::make_unique<TCadConfiguracaoFormularios>(Dono);
  Tela->AtribuiTipo(Tipo);
  if (!Tela->Abre(Chave)) return 0;
  Tela->ShowModal();
  return Tela->Barra().PkRetorno;
}
