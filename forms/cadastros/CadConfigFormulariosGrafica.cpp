// The graphic form layout editor: the layouts of a document kind for plain
// paper, in millimetres, with their areas, each area's fields and filters,
// the pictures and shapes, and the fonts of the sheet number and CAT texts.
#include "forms/cadastros/CadConfigFormulariosGrafica.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/cadastros/CadConfigFormulariosGraficaRegras.h"
#include "forms/cadastros/CadConfiguracaoEtiquetasGraficaRegras.h"
#include "forms/cadastros/CadConfiguracaoFormulariosRegras.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/DefinicaoTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"

namespace {

// The shared shape of every position and size in this editor, with one decimal in the picture.
// MesmaLinha defaults to true because most measures continue a row; the measure that opens a row
// passes false, as Topo does before Esquerda. A required measure therefore has to spell out both
// flags.
DefinicaoCampo Milimetros(const char* Campo, const char* Caption, bool MesmaLinha = true, bool Obrigatorio = false) {
  DefinicaoCampo C = CamposTela::Numero(Campo, Caption, "999,9", MesmaLinha);
  // Set on the finished field, as the call above is not given this flag.
  C.Obrigatorio = Obrigatorio;
  return C;
}

// The six font columns of a text: name, colour, size and the three styles.
std::vector<DefinicaoCampo> Fonte(const std::string& Sufixo, int DigitosTamanho, bool TamanhoObrigatorio) {
  // The suffix is glued to each column name: "Folha" gives NomeFonteFolha, "PCat" gives
  // NomeFontePCat and an empty one gives plain NomeFonte. The constructor passes the same suffixes
  // to the font samples and Padroes spells the full names, so a changed suffix must change in all
  // three places. Name, colour and size share the first row and the three styles the second. Only
  // the size can be made required.
  return {{.Campo = "NomeFonte" + Sufixo, .Caption = "Fonte", .Tamanho = 30, .TamanhoDigitado = 20},
          {.Campo = "CorFonte" + Sufixo, .Caption = "Cor", .Tamanho = 20, .TamanhoDigitado = 12, .MesmaLinha = true},
          {.Campo = "TamanhoFonte" + Sufixo, .Caption = "Tamanho", .Tipo = TTipoCampo::Numero,
           .Obrigatorio = TamanhoObrigatorio, .Digitos = DigitosTamanho, .MesmaLinha = true},
          {.Campo = "FonteNegrito" + Sufixo, .Caption = "Negrito", .Tipo = TTipoCampo::SimNao},
          {.Campo = "FonteItalico" + Sufixo, .Caption = "Itálico", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
          {.Campo = "FonteSublinhado" + Sufixo, .Caption = "Sublinhado", .Tipo = TTipoCampo::SimNao,
           .MesmaLinha = true}};
}

// Appends the further lists to the first in argument order, which is the order the fields have in
// the definition. The first list has a fixed type and may be a bare braced list. The others are
// deduced, and a braced list has no type to deduce, so the long tail of the Campos detail is
// written as an explicit std::vector<DefinicaoCampo>.
template <class... T>
std::vector<DefinicaoCampo> Junta(std::vector<DefinicaoCampo> Campos, const T&... Mais) {
  (Campos.insert(Campos.end(), Mais.begin(), Mais.end()), ...);
  // Campos is the function's own copy, so the caller's list stays unchanged and the result is
  // moved out.
  return Campos;
}

}  // namespace

// Campos and Filtros name Loops as their Mestre, so their rows belong to the current area, while
// Imagens hangs directly from the layout. Event names join a control prefix, the field and the
// detail: DBEDLinhaCampos is the field Linha in the detail Campos, so renaming either one means
// renaming the event too. TbCampos has two handlers for AfterModoEdicao. The defaults start a
// layout as graphic, portrait, one copy, with a top margin of 14 and a left margin of 0.
extern const DefinicaoTela CadConfigFormulariosGrafica{
    .Classe = "TCadConfigFormulariosGrafica",
    .Caption = "Configuração de Formulários Gráfica",
    .Rotina = "AbreCadConfigFormulariosGrafica",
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
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 40, .Obrigatorio = true, .MesmaLinha = true},
               {.Campo = "NumeroDeVias", .Caption = "N.Vias", .Tipo = TTipoCampo::Numero, .Digitos = 2,
                .MesmaLinha = true},
               {.Campo = "Retrato", .Caption = "Orientação", .Tipo = TTipoCampo::Opcoes,
                .Opcoes = {{"Retrato", "S"}, {"Paisagem", "N"}}},
               Milimetros("MargemSuperior", "Superior"),
               Milimetros("MargemEsquerda", "Esquerda"),
               {.Campo = "FK_ConfiguracaoFormularios", .Caption = "Configuração do Formulário seguinte",
                .Tipo = TTipoCampo::Lookup, .Lookup = "ConfiguracaoFormulariosGrafica"}},
    .Grupos = {{.Nome = "GrpFolha",
                .Caption = " Folha NN/TT: ",
                .Campos = Junta({Milimetros("LinhaFolha", "Topo", false), Milimetros("ColunaFolha", "Esquerda")},
                                Fonte("Folha", 2, false))}},
    .Paginas = {{.Nome = "TabLoops", .Caption = "Loops"},
                {.Nome = "TabCampos", .Caption = "Campos"},
                {.Nome = "TabFiltros", .Caption = "Filtros"},
                {.Nome = "TabImagens", .Caption = "Imagens"},
                {.Nome = "TabInformacoesNotaFiscal",
                 .Caption = "Informações Nota Fiscal",
                 .Grupos = {{.Nome = "GrpPortCat",
                             .Caption = "Descr.Port.CAT 32/96, art.32",
                             .Campos = Junta({Milimetros("LinhaPortCat", "Topo", false),
                                              Milimetros("ColunaPortCat", "Esquerda")},
                                             Fonte("PCat", 2, false))}}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "MargemSuperior", .Titulo = "Margem Superior", .Largura = 8},
                {.Campo = "MargemEsquerda", .Titulo = "Margem Esquerda", .Largura = 8}},
    .Detalhes = {{.Nome = "Loops",
                  .Caption = "Loops",
                  .DataSet = "cdsLoopFormularios",
                  .CampoAninhado = "QLoopFormularios",
                  .Pagina = "TabLoops",
                  .Generator = "G_LOOPFORMULARIOS",
                  .Campos = {{.Campo = "FK_TipoLoop", .Caption = "Tipo Loop", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "TipoLoop"},
                             Milimetros("LinhaInicial", "Topo Inicial", false, true),
                             Milimetros("QuantidadeLinhas", "Altura Área", true, true),
                             Milimetros("DistanciaEntreLinhas", "Dist. entre Linhas", true, true),
                             Milimetros("AlturaBanda", "Altura Linha", true, true)},
                  .Colunas = {{.Campo = "FK_TipoLoop", .Titulo = "Tipo Loop", .Largura = 6},
                              {.Campo = "LinhaInicial", .Titulo = "Topo Inicial", .Largura = 6},
                              {.Campo = "QuantidadeLinhas", .Titulo = "Altura Área", .Largura = 6},
                              {.Campo = "DistanciaEntreLinhas", .Titulo = "Dist. entre Linhas", .Largura = 6},
                              {.Campo = "AlturaBanda", .Titulo = "Altura Linha", .Largura = 6}}},
                 {.Nome = "Campos",
                  .Caption = "Campos",
                  .DataSet = "cdsCamposFormularioSelecionados",
                  .CampoAninhado = "QCamposFormularioSelecionados",
                  .Mestre = "Loops",
                  .Pagina = "TabCampos",
                  .Generator = "G_CAMPOSFORMULARIOSELECIONADOS",
                  .AceitaRepetidos = true,
                  .Vertical = true,
                  .Campos = Junta(
                      {Milimetros("Linha", "Topo", false), Milimetros("Coluna", "Esquerda"),
                       Milimetros("Altura", "Altura"), Milimetros("Comprimento", "Comprim."),
                       {.Campo = "Alinhamento", .Caption = "Alinhamento", .Tipo = TTipoCampo::Lista,
                        .ItensFixos = {"E - Esquerda", "D - Direita", "C - Centro"}},
                       {.Campo = "CampoRodape", .Caption = "Rodapé", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true}},
                      Fonte("", 3, true),
                      std::vector<DefinicaoCampo>{
                          {.Campo = "FK_BaseUsuario", .Caption = "Tabela Origem", .Tipo = TTipoCampo::Lookup,
                           .Lookup = "BaseUsuarioFormulario"},
                          {.Campo = "FK_CamposFormularioDisponiveis", .Caption = "Campo", .Tipo = TTipoCampo::Lookup,
                           .Lookup = "CamposFormularioDisponiveis", .MesmaLinha = true},
                          {.Campo = "FK_FinalidadeCamposMD", .Caption = "Tabela Modelagem Dinâmica",
                           .Tipo = TTipoCampo::Lookup, .Lookup = "FinalidadeCamposMDFormulario"},
                          {.Campo = "FK_CamposMD", .Caption = "Campo Modelagem Dinâmica", .Tipo = TTipoCampo::Lookup,
                           .Lookup = "CamposMDDaFinalidade", .MesmaLinha = true},
                          {.Campo = "PosicaoInicial", .Caption = "Pos.Inicial", .Tipo = TTipoCampo::Numero,
                           .Digitos = 3},
                          {.Campo = "PosicaoFinal", .Caption = "Pos.Final", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                           .MesmaLinha = true},
                          {.Campo = "Ocorrencia", .Caption = "Ocorrência", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                           .MesmaLinha = true},
                          {.Campo = "FK_AreaLoopImprimir", .Caption = "Área para Impressão",
                           .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "TipoLoop"},
                          {.Campo = "Tamanho", .Caption = "Tamanho", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                          {.Campo = "QuebraLinha", .Caption = " Se Tamanho Excedido: ", .Tipo = TTipoCampo::Opcoes,
                           .Opcoes = {{"Trunca", "N"}, {"Quebra", "S"}}, .MesmaLinha = true},
                          {.Campo = "Inteiros", .Caption = "Int.", .Tipo = TTipoCampo::Numero, .Digitos = 2},
                          {.Campo = "Decimais", .Caption = "Dec.", .Tipo = TTipoCampo::Numero, .Digitos = 2,
                           .MesmaLinha = true},
                          {.Campo = "SeparadorMilhar", .Caption = "Separador de milhar", .Tipo = TTipoCampo::SimNao,
                           .MesmaLinha = true},
                          {.Campo = "ZerosAEsquerda", .Caption = "Zeros à esquerda", .Tipo = TTipoCampo::SimNao,
                           .MesmaLinha = true},
                          {.Campo = "SuprimeValorZero", .Caption = "Suprime valor zero", .Tipo = TTipoCampo::SimNao,
                           .MesmaLinha = true},
                          {.Campo = "Ano4Digitos", .Caption = "Ano 4 digitos", .Tipo = TTipoCampo::SimNao},
                          {.Campo = "TextoFixo", .Caption = "Texto Fixo", .Tamanho = 100, .TamanhoDigitado = 40},
                          {.Campo = "FK_FormatoImpressaoCampo", .Caption = "Formato de Impressão do Campo",
                           .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "FormatoImpressaoCampo"},
                          {.Campo = "Rotacao", .Caption = "Rotação (em Graus)", .Tipo = TTipoCampo::Opcoes,
                           .Opcoes = {{"0", "0"}, {"90", "90"}, {"180", "180"}, {"270", "270"}}}}),
                  .Colunas = {{.Campo = "Linha", .Titulo = "Topo", .Largura = 6},
                              {.Campo = "Coluna", .Titulo = "Esquerda", .Largura = 6},
                              {.Campo = "CalcNomeCampo", .Titulo = "Campo", .Largura = 20},
                              {.Campo = "TextoFixo", .Titulo = "Texto Fixo", .Largura = 20}}},
                 {.Nome = "Filtros",
                  .Caption = "Filtros",
                  .DataSet = "cdsFiltrosLoopFormularios",
                  .CampoAninhado = "qFiltrosLoopFormularios",
                  .Mestre = "Loops",
                  .Pagina = "TabFiltros",
                  .Generator = "G_FILTROSLOOPFORMULARIOS",
                  .Campos = {{.Campo = "Fk_TabelasDisponiveis", .Caption = "Tab.Disp.", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "TabelasDisponiveis"},
                             {.Campo = "Filtro", .Caption = "Filtro", .Tamanho = 2048, .TamanhoDigitado = 60}},
                  .Colunas = {{.Campo = "Caminho", .Titulo = "Caminho", .Largura = 30, .SoLeitura = true},
                              {.Campo = "Filtro", .Titulo = "Filtro", .Largura = 30}}},
                 {.Nome = "Imagens",
                  .Caption = "Imagens",
                  .DataSet = "cdsImagensFormularios",
                  .CampoAninhado = "QImagemFormularios",
                  .Pagina = "TabImagens",
                  .Generator = "G_IMAGENSFORMULARIOS",
                  .Campos = {{.Campo = "FK_TipoImagem", .Caption = "Tipo Imagem", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "TipoImagem"},
                             {.Campo = "FK_Imagens", .Caption = "Imagem", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "Imagens"},
                             Milimetros("Topo", "Topo", false),
                             Milimetros("Esquerda", "Esquerda"),
                             Milimetros("Altura", "Altura", true, true),
                             Milimetros("Largura", "Largura", true, true),
                             {.Campo = "EspessuraLinha", .Caption = "Espessura", .Tipo = TTipoCampo::Numero,
                              .Obrigatorio = true, .Digitos = 3},
                             {.Campo = "Cor", .Caption = "Cor", .Tamanho = 20, .TamanhoDigitado = 12, .MesmaLinha = true},
                             {.Campo = "CorBorda", .Caption = "Cor Borda", .Tamanho = 20, .TamanhoDigitado = 12,
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "DescricaoTipoImagem", .Titulo = "Tipo Imagem", .Largura = 14,
                               .SoLeitura = true},
                              {.Campo = "Topo", .Titulo = "Topo", .Largura = 6},
                              {.Campo = "Esquerda", .Titulo = "Esquerda", .Largura = 6},
                              {.Campo = "Altura", .Titulo = "Altura", .Largura = 6},
                              {.Campo = "Largura", .Titulo = "Largura", .Largura = 6},
                              {.Campo = "EspessuraLinha", .Titulo = "Espessura", .Largura = 5},
                              {.Campo = "Cor", .Titulo = "Cor", .Largura = 8},
                              {.Campo = "CorBorda", .Titulo = "Cor Borda", .Largura = 8}}}},
    .Padroes = {{"NfsPrenumerada", "N"},      {"LoopVariavel", "N"},       {"EjectNoFinal", "N"},
                {"Grafico", "S"},             {"NomeFonteFolha", "Arial"}, {"CorFonteFolha", "clBlack"},
                {"TamanhoFonteFolha", "9"},   {"FonteNegritoFolha", "N"},  {"FonteItalicoFolha", "N"},
                {"FonteSublinhadoFolha", "N"}, {"NomeFontePCat", "Arial"}, {"CorFontePCat", "clBlack"},
                {"TamanhoFontePCat", "9"},    {"FonteNegritoPCat", "N"},   {"FonteItalicoPCat", "N"},
                {"FonteSublinhadoPCat", "N"}, {"Retrato", "S"},            {"NumeroDeVias", "1"},
                {"MargemSuperior", "14"},     {"MargemEsquerda", "0"}},
    .Botoes = {{"BtnReposiciona", "R"},
               {"BtnDuplica", "Duplica Config."},
               {"BtnExporta", "E&xporta"},
               {"BtnImporta", "Importa"}},
    .Eventos = {{"cdsConfiguracaoFormularios", "BeforeOpen", RegrasConfiguracaoFormularios::ParametrosLayouts},
                {"cdsConfiguracaoFormularios", "AfterInsert", RegrasConfiguracaoFormularios::NovoLayout},
                {"cdsCamposFormularioSelecionados", "AfterInsert", RegrasConfigFormulariosGrafica::NovoCampo},
                {"cdsImagensFormularios", "AfterInsert", RegrasConfigFormulariosGrafica::NovaImagem},
                {"BtnAltera", "OnClick", RegrasConfiguracaoFormularios::RecusaAlteracao},
                {"BtnExclue", "OnClick", RegrasConfiguracaoFormularios::RecusaExclusao},
                {"DBLCFK_TipoLoopLoops", "OnExit", RegrasConfigFormulariosGrafica::ConfereTipoLoop},
                {"TbCampos", "AfterModoEdicao", RegrasConfigFormulariosGrafica::EditaCampo},
                {"TbCampos", "AfterModoEdicao", RegrasConfiguracaoFormularios::HabilitaReposiciona},
                {"TbCampos", "AfterModoConsulta", RegrasConfiguracaoFormularios::HabilitaReposiciona},
                {"DBEDLinhaCampos", "OnExit", RegrasConfiguracaoFormularios::ConfereQuebraLinha},
                {"DBRGQuebraLinhaCampos", "OnExit", RegrasConfiguracaoFormularios::ConfereQuebraLinha},
                {"DBEDPosicaoFinalCampos", "OnExit", RegrasConfiguracaoFormularios::ConferePosicaoFinal},
                {"DBEDOcorrenciaCampos", "OnExit", RegrasConfiguracaoFormularios::ConfereOcorrencia},
                {"DBLCFK_FormatoImpressaoCampoCampos", "OnExit", RegrasConfigFormulariosGrafica::MudaFormato},
                {"TbImagens", "AfterModoEdicao", RegrasConfigFormulariosGrafica::HabilitaPeloTipoImagem},
                {"DBLCFK_TipoImagemImagens", "OnExit", RegrasConfigFormulariosGrafica::EscolheTipoImagem},
                {"DBLCFk_TabelasDisponiveisFiltros", "OnExit", RegrasConfiguracaoFormularios::EscolheTabelaFiltro},
                // The same shift in millimetres as the graphic label editor's.
                {"BtnReposiciona", "OnClick", RegrasConfiguracaoEtiquetasGrafica::Reposiciona},
                {"BtnDuplica", "OnClick", RegrasConfiguracaoFormularios::Duplica},
                {"BtnExporta", "OnClick", RegrasConfiguracaoFormularios::Exporta},
                {"BtnImporta", "OnClick", RegrasConfiguracaoFormularios::Importa}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadConfigFormulariosGrafica(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // The values come in the order given in Argumentos, type and then key, and each one left out
      // becomes 0: an empty list opens (0, 0), {3} opens (3, 0) and {3, 25} opens (3, 25).
      return AbreCadConfigFormulariosGrafica(Dono, Valores.empty() ? 0 : Valores[0],
                                             Valores.size() > 1 ? Valores[1] : 0);
    },
};

// The base class receives the definition and builds the screen from it, so the rest of this
// constructor can look up its controls and add what a definition can't express: the note on bar
// codes, the font and colour samples and the picture preview. FAmostras takes a reference to this
// form and is initialised after the base for the same reason. Nothing here depends on the form
// type, which AtribuiTipo sets later.
TCadConfigFormulariosGrafica::TCadConfigFormulariosGrafica(TComponent* Dono)
    : TCadConfiguracaoFormularios(Dono, CadConfigFormulariosGrafica), FAmostras(*this) {
  // The name must be that of an entry in Detalhes, since the result is dereferenced at once.
  TDetalhe& Campos = *Detalhe("Campos");
  // The note between the print format and the rotation.
  const std::vector<TControl*> Formato = LinhaDe(*Campos.Controles.at("FK_FORMATOIMPRESSAOCAMPO"));
  // Controles is looked up by the field name in capitals, though the definition writes Rotacao. A
  // field renamed there must be renamed here as well.
  TWinControl& Rotacao = *Campos.Controles.at("ROTACAO");
  // Taken before the shift below, because the note goes into the place the rotation row is about
  // to leave.
  const int TopoRotacao = TopoDe(LinhaDe(Rotacao));
  // Opens a gap of 22 pixels from the rotation row on. With that row at 300 it moves to 322, and
  // the note is placed at 302.
  DeslocaCampos(*this, Campos, TopoRotacao, 22);
  // The form is the owner, so it frees the label; the parent set below only decides where it is
  // drawn. That parent is the rotation's, which makes the tops measured above valid for the label
  // too.
  LbNotaComprimento = new TLabel(this);
  LbNotaComprimento->SetName("LbNotaComprimento");
  LbNotaComprimento->SetParent(Rotacao.Parent());
  LbNotaComprimento->SetCaption("Para Código de Barras o campo \"Comprimento\" faz referência a expessura da Barra");
  // The row's controls are not assumed to be in left-to-right order, so the smallest left edge is
  // searched and the note lines up with the start of the print format row.
  int Esquerda = Formato.front()->Left();
  for (const TControl* C : Formato) Esquerda = std::min(Esquerda, C->Left());
  LbNotaComprimento->SetLeft(Esquerda);
  LbNotaComprimento->SetTop(TopoRotacao + 2);
  // The panel is reached through one of its fields, the font size, instead of by a name of its
  // own.
  TWinControl& PainelCampos = *Campos.Controles.at("TAMANHOFONTE")->Parent();
  // The empty suffix selects the plain columns (NomeFonte, CorFonte and so on) that Fonte("", 3,
  // true) declared. The detail's own data source is passed, so the sample belongs to the current
  // field row and not to the layout.
  FAmostras.Fonte(FAmostras.PainelADireita(PainelCampos, {&PainelCampos, Campos.Grid, Campos.Grupo}, "PnFonte", 230),
                  Campos.Fonte, "");
  // Each pair holds the group where the sample goes and the suffix of the columns it reads. The
  // names must match the groups in the definition, and the suffixes those given to Fonte there.
  const std::pair<const char*, const char*> Textos[] = {{"GrpFolha", "Folha"}, {"GrpPortCat", "PCat"}};
  for (const auto& [Nome, Sufixo] : Textos) {
    // GrpPortCat lies inside a tab page and GrpFolha does not, but both are found from the form by
    // name. Casting to a reference throws if the component found is not a window control, so a
    // wrong type shows up when the screen is built.
    auto& Grupo = dynamic_cast<TWinControl&>(*FindComponent(Nome));
    // The suffix also makes the panel names distinct: PnFonteFolha and PnFontePCat, beside the
    // PnFonte of the Campos detail. The temporary string lives until the call ends, which is long
    // enough for its c_str.
    TPanel& Painel = FAmostras.PainelADireita(Grupo, {&Grupo}, ("PnFonte" + std::string(Sufixo)).c_str(), 450);
    // Moves the panel down from the group's top edge, where its caption is drawn.
    Painel.SetTop(16);
    // The height gives back 18 pixels for that move but never falls below 56: a panel of 100
    // becomes 82, while one of 60 would become 42 and is held at 56.
    Painel.SetHeight(std::max(Painel.Height() - 18, 56));
    // These columns belong to the layout row itself, hence the main data source and not a
    // detail's.
    FAmostras.Fonte(Painel, FonteDados(), Sufixo, true);
  }

  TDetalhe& Imagens = *Detalhe("Imagens");
  // The same approach as for the fields: the colour control's parent is the panel that the samples
  // are placed beside.
  TWinControl& PainelImagens = *Imagens.Controles.at("COR")->Parent();
  TPanel& Cores =
      FAmostras.PainelADireita(PainelImagens, {&PainelImagens, Imagens.Grid, Imagens.Grupo}, "PnCores", 230);
  // The colour samples go into the panel first; the picture preview takes the space from 58 down.
  FAmostras.CoresImagem(Cores, Imagens);
  PnImagem = FAmostras.Amostra(Cores, "PnImagem", 0, 58);
  // The preview takes what is left of the panel's height, with 4 pixels free at the bottom: a
  // panel of 200 gives 138, from 58 to 196. Below a height of 122 the minimum of 60 applies
  // instead.
  PnImagem->SetBounds(0, 58, 220, std::max(Cores.Height() - 62, 60));
  // Owned by the form but drawn inside PnImagem, so its position is relative to the preview panel
  // and it moves along with it.
  ImImagem = new TImage(this);
  ImImagem->SetName("ImImagem");
  ImImagem->SetParent(PnImagem);
  // Registered last because MostraImagem uses both PnImagem and ImImagem, which must exist before
  // the first call. The lambda holds a pointer to this form, so it must not be called after the
  // form is gone.
  FAmostras.Segue(Imagens.Fonte, "FK_IMAGENS", [this] { MostraImagem(); });
}

void TCadConfigFormulariosGrafica::MostraImagem() {
  // The detail is looked up on each call, so the preview reflects the row that is current at that
  // moment.
  TClientDataSet& D = Detalhe("Imagens")->DataSet;
  // The order of the tests matters: the row is asked for only once the data set is known to be
  // open, and the field is read only when there is a row. A new picture row with no image chosen
  // yet fails the last test.
  const bool Figura = D.Active() && !D.IsEmpty() && !D.FieldByName("FK_IMAGENS").IsNull();
  // The key 0 stands for no picture, so the call is made in that case too and the preview isn't
  // left with the former row's image.
  FAmostras.MostraImagem(*PnImagem, *ImImagem, Figura ? D.FieldByName("FK_IMAGENS").AsInteger() : 0);
}

// Applies the field defaults of the graphic rules, from the same set of rules that handles
// NovoCampo and MudaFormato on this screen.
void TCadConfigFormulariosGrafica::RestauraFormato() { RegrasConfigFormulariosGrafica::PadroesCampo(*this); }

// Turns the general screen into the editor of one document kind. It must run after the
// constructor, since it changes controls built there, and before Abre, as the opening function
// does.
void TCadConfigFormulariosGrafica::AtribuiTipo(int Tipo) {
  FTipo = Tipo;
  // Replaces the general caption from the definition with one that names the document kind.
  SetCaption("Configuração de " + TituloFormulario(Tipo) + " Gráfica");
  // The CAT text exists only for type 3; for any other type the page is hidden, but its controls
  // are still there and FindComponent still finds them.
  dynamic_cast<TTabSheet&>(*FindComponent("TabInformacoesNotaFiscal")).SetTabVisible(Tipo == 3);
  // The lookup of the following form gets its purpose key as the type plus one, so type 3 lists by
  // key 4. A caller must therefore pass the type and not that key. When the control is absent or
  // of another class the step is skipped without an error.
  if (auto* Seguinte = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_CONFIGURACAOFORMULARIOS")))
    Seguinte->Params.ParamByName("FK_FINALIDADEFORMULARIO").Value = TValor::Inteiro32(Tipo + 1);
}

// Runs the editor as a modal window and returns the key left in the toolbar, or 0 when the screen
// could not be opened. The form belongs to the unique_ptr, so it is freed on both ways out.
int AbreCadConfigFormulariosGrafica(TComponent* Dono, int Tipo, int Chave) {
  auto Tela = std::make_unique<TCadConfigFormulariosGrafica>(Dono);
  Tela->AtribuiTipo(Tipo);
  // A failed Abre ends here without showing the window. A caller can't tell this 0 from a
  // PkRetorno that is itself 0.
  if (!Tela->Abre(Chave)) return 0;
  Tela->ShowModal();
  // ShowModal returns only when the window closes, so PkRetorno is read after the user has
  // finished, and it is copied out before the form is destroyed.
  return Tela->Barra().PkRetorno;
}
