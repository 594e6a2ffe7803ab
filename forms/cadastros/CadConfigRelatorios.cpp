// The report layout editor: the layout with its sort entries and areas, and
// each area's items and accumulators.
#include "forms/cadastros/CadConfigRelatorios.h"

#include <algorithm>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/cadastros/CadConfigRelatoriosRegras.h"
#include "forms/comum/DefinicaoTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"

// This constant describes the whole screen to the base class: the main fields, the four detail
// lists, the defaults, the extra buttons and the handlers. Campos and Acumuladores name Areas as
// their master, so their rows belong to the area shown. An event key joins a control prefix, the
// field and, inside a detail, the detail's name, as in "DBEDLinhaCampos" for Linha of Campos.
// Renaming a field or detail therefore means renaming its keys, and the rules that look controls
// up by name. The defaults, compressed and portrait, give a new layout 131 columns.
extern const DefinicaoTela CadConfigRelatorios{
    .Classe = "TCadConfigRelatorios",
    .Caption = "Configuração de Relatorios",
    .Rotina = "AbreCadConfigRelatorios",
    .Modulo = "DMLib",
    .Provedor = "dspCadConfigRelatorios",
    .DataSet = "cdsCadConfigRelatorios",
    .Barra = {.Tabela = "LAYOUTSCUSTOMIZADOS",
              .Generator = "G_LAYOUTSCUSTOMIZADOS",
              .Numeracao = "CONFIGURAÇÃO DE RELATÓRIOS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;CodigoTipoRelatorio|Código Tipo Relatório;"
                                "DescricaoTipoRelatorio|Tipo Relatório;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "Fk_SelectsRelatorios", .Caption = "Tipo Relatório", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "SelectsRelatorios"},
               {.Campo = "LinhasPorPolegada", .Caption = "Linhas Polegada", .Tipo = TTipoCampo::Numero, .Digitos = 1},
               {.Campo = "Paisagem", .Caption = "Paisagem", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "ImprimeCompactado", .Caption = "Compactado", .Tipo = TTipoCampo::SimNao,
                .MesmaLinha = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "DescricaoTipoRelatorio", .Titulo = "Tipo Relatório", .Largura = 30}},
    .Detalhes = {{.Nome = "Ordem",
                  .Caption = "Ordenação",
                  .DataSet = "cdsOrdemRelatorio",
                  .CampoAninhado = "qOrdemRelatorio",
                  .Generator = "G_ORDEMRELATORIO",
                  .CampoNumeracao = "Ordem",
                  .Campos = {{.Campo = "Ordem", .Caption = "Ordem", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                             {.Campo = "NomeCampo", .Caption = "Campo Ordenação", .Tipo = TTipoCampo::Lista, .Tamanho = 50,
                              .TamanhoDigitado = 30},
                             {.Campo = "Calculado", .Caption = "Ordenação Calculada", .Tamanho = 200,
                              .TamanhoDigitado = 40},
                             {.Campo = "Quebra", .Caption = "Quebra", .Tipo = TTipoCampo::SimNao},
                             {.Campo = "Descendente", .Caption = "Descendente", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "Ordem", .Titulo = "Ordem", .Largura = 5, .SoLeitura = true},
                              {.Campo = "NomeCampo", .Titulo = "Campo", .Largura = 30},
                              {.Campo = "Calculado", .Titulo = "Calculado", .Largura = 30},
                              {.Campo = "Quebra", .Titulo = "Quebra", .Largura = 6}}},
                 {.Nome = "Areas",
                  .Caption = "Áreas",
                  .DataSet = "cdsAreasRelatorio",
                  .CampoAninhado = "qAreasRelatorio",
                  .Generator = "G_AREASRELATORIO",
                  .CampoNumeracao = "Codigo",
                  .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                             {.Campo = "Fk_TipoAreaRelatorio", .Caption = "Tipo da Área", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "TipoAreaRelatorio"},
                             {.Campo = "Fk_OrdemRelatorio", .Caption = "Campo Quebra", .Tipo = TTipoCampo::Numero,
                              .Digitos = 6},
                             {.Campo = "AlturaLinha", .Caption = "Linhas Altura", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3, .MesmaLinha = true},
                             {.Campo = "InibeSeCamposVazios", .Caption = "Inibe se campos vazios",
                              .Tipo = TTipoCampo::SimNao},
                             {.Campo = "IniciaAreaEmNovaLinha", .Caption = "Inicia em nova linha",
                              .Tipo = TTipoCampo::SimNao, .MesmaLinha = true}},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6, .SoLeitura = true},
                              {.Campo = "Fk_TipoAreaRelatorio", .Titulo = "Tipo", .Largura = 6},
                              {.Campo = "AlturaLinha", .Titulo = "Altura", .Largura = 6}}},
                 {.Nome = "Campos",
                  .Caption = "Campos",
                  .DataSet = "cdsCamposRelatorios",
                  .CampoAninhado = "qCamposRelatorio",
                  .Mestre = "Areas",
                  .Generator = "G_CAMPOSRELATORIO",
                  .AceitaRepetidos = true,
                  .Campos = {{.Campo = "Linha", .Caption = "Linha", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                             {.Campo = "Coluna", .Caption = "Coluna", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                              .MesmaLinha = true},
                             {.Campo = "NomeCampo", .Caption = "Campo", .Tipo = TTipoCampo::Lista, .Tamanho = 50,
                              .TamanhoDigitado = 30},
                             {.Campo = "TextoFixo", .Caption = "Texto Fixo", .Tamanho = 200, .TamanhoDigitado = 40},
                             {.Campo = "CalculadoNumerico", .Caption = "Calculado", .Tamanho = 200,
                              .TamanhoDigitado = 40},
                             {.Campo = "Fk_TipoCampo", .Caption = "Retorno do Calculado", .Tipo = TTipoCampo::Numero,
                              .Digitos = 1},
                             {.Campo = "Inteiros", .Caption = "Inteiros", .Tipo = TTipoCampo::Numero, .Digitos = 2},
                             {.Campo = "Decimais", .Caption = "Decimais", .Tipo = TTipoCampo::Numero, .Digitos = 2,
                              .MesmaLinha = true},
                             {.Campo = "PosicaoInicial", .Caption = "Posição Inicial", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3},
                             {.Campo = "PosicaoFinal", .Caption = "Posição Final", .Tipo = TTipoCampo::Numero,
                              .Digitos = 3, .MesmaLinha = true},
                             {.Campo = "SeparadorMilhar", .Caption = "Separador de Milhar", .Tipo = TTipoCampo::SimNao},
                             {.Campo = "ZerosAEsquerda", .Caption = "Zeros à Esquerda", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true},
                             {.Campo = "Ano4Digitos", .Caption = "Ano com 4 dígitos", .Tipo = TTipoCampo::SimNao,
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "Linha", .Titulo = "Linha", .Largura = 5},
                              {.Campo = "Coluna", .Titulo = "Coluna", .Largura = 6},
                              {.Campo = "NomeCampo", .Titulo = "Campo", .Largura = 20},
                              {.Campo = "TextoFixo", .Titulo = "Texto Fixo", .Largura = 20}}},
                 {.Nome = "Acumuladores",
                  .Caption = "Acumuladores",
                  .DataSet = "cdsAcumuladoresRelatorio",
                  .CampoAninhado = "qAcumuladoresRelatorio",
                  .Mestre = "Areas",
                  .Generator = "G_ACUMULADORESRELATORIO",
                  .AceitaRepetidos = true,
                  .Campos = {{.Campo = "Nome", .Caption = "Nome", .Tamanho = 30},
                             {.Campo = "ExpressaoAAcumular", .Caption = "Expressão", .Tamanho = 200,
                              .TamanhoDigitado = 40},
                             {.Campo = "Fk_TipoCampoResumo", .Caption = "Tipo Resumo", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "TipoCampoResumo"},
                             {.Campo = "Fk_AreaAReinicializar", .Caption = "Área a Reinicializar",
                              .Tipo = TTipoCampo::Numero, .Digitos = 6}},
                  .Colunas = {{.Campo = "Nome", .Titulo = "Nome", .Largura = 20},
                              {.Campo = "ExpressaoAAcumular", .Titulo = "Expressão", .Largura = 30}}}},
    .Padroes = {{"LinhasPorPolegada", "6"}, {"Paisagem", "N"}, {"ImprimeCompactado", "S"}},
    .Botoes = {{"BtnReposiciona", "Reposiciona"},
               {"BtnDuplica", "Duplica Configuração"},
               {"BtnExporta", "E&xporta"},
               {"BtnImporta", "Importa"}},
    .Eventos = {{"TCadConfigRelatorios", "OnShow", RegrasConfigRelatorios::LeMantenedor},
                {"cdsCadConfigRelatorios", "AfterInsert", RegrasConfigRelatorios::NovoLayout},
                {"cdsOrdemRelatorio", "AfterInsert", RegrasConfigRelatorios::NovaOrdem},
                {"cdsAreasRelatorio", "AfterInsert", RegrasConfigRelatorios::NovaArea},
                {"cdsCamposRelatorios", "AfterInsert", RegrasConfigRelatorios::NovoItem},
                {"cdsAcumuladoresRelatorio", "AfterPost", RegrasConfigRelatorios::AcumuladorGravado},
                {"cdsCadConfigRelatorios", "AfterScroll", RegrasConfigRelatorios::CarregaCamposSelect},
                {"BtnAltera", "OnClick", RegrasConfigRelatorios::RecusaAlteracao},
                {"BtnExclue", "OnClick", RegrasConfigRelatorios::RecusaExclusao},
                {"DBLCFk_SelectsRelatorios", "OnExit", RegrasConfigRelatorios::CarregaCamposSelect},
                {"DBCKPaisagem", "OnClick", RegrasConfigRelatorios::MostraColunas},
                {"DBCKImprimeCompactado", "OnClick", RegrasConfigRelatorios::MostraColunas},
                {"DBCBNomeCampoOrdem", "OnExit", RegrasConfigRelatorios::ConfereCampoOrdenacao},
                {"DBEDCalculadoOrdem", "OnExit", RegrasConfigRelatorios::ConfereOrdenacaoCalculada},
                {"BtnExclueOrdem", "OnClick", RegrasConfigRelatorios::ExclueOrdem},
                {"DBEDFk_OrdemRelatorioAreas", "OnExit", RegrasConfigRelatorios::ConfereQuebra},
                {"DBEDLinhaCampos", "OnExit", RegrasConfigRelatorios::ConfereLinha},
                {"DBEDCalculadoNumericoCampos", "OnExit", RegrasConfigRelatorios::ConfereCalculadoItem},
                {"DBEDExpressaoAAcumularAcumuladores", "OnExit", RegrasConfigRelatorios::ConfereExpressaoAcumulador},
                {"BtnReposiciona", "OnClick", RegrasConfigRelatorios::Reposiciona},
                {"BtnDuplica", "OnClick", RegrasConfigRelatorios::Duplica},
                {"BtnExporta", "OnClick", RegrasConfigRelatorios::Exporta},
                {"BtnImporta", "OnClick", RegrasConfigRelatorios::Importa}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadConfigRelatorios(Dono); },
};

// The base class receives the definition first, so the body can already look up details, controls
// and toolbar buttons by name. What remains here is what the definition does not express: three
// extra datasets, the column display and handlers chained onto existing ones.
TCadConfigRelatorios::TCadConfigRelatorios(TComponent* Dono) : TTelaGenerica(Dono, CadConfigRelatorios) {
  // Binds a dataset to this screen's server module and to the provider that serves it. It has to
  // be done before the rules open any of the three.
  const auto Liga = [this](TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &Modulo();
    D.ProviderName = Provedor;
  };
  Liga(cdsAreasRelatorioAuxiliar, "dspAreasRelatorioAuxiliar");
  Liga(cdsAreasRelatorioAuxDelecao, "dspAreasRelatorioAuxDelecao");
  Liga(cdsCopiaConfigRelatorios, "dspCopiaConfigRelatorios");
  // These parameters are created by hand because LimpaQuebras and Duplica look them up by name
  // before opening their datasets. The names and types must agree with what those two assign:
  // integer keys and a text flag.
  cdsAreasRelatorioAuxDelecao.Params.CreateParam(TFieldType::ftInteger, "FK_LAYOUTSCUSTOMIZADOS");
  cdsCopiaConfigRelatorios.Params.CreateParam(TFieldType::ftInteger, "IPKCONFIGRELATORIO");
  cdsCopiaConfigRelatorios.Params.CreateParam(TFieldType::ftString, "CFLAGSISTEMA");

  // The nested rows in the order of their position.
  Detalhe("Ordem")->DataSet.SetIndexFieldNames("Ordem");
  // Areas follow their code, which is also the order in which TextoExportacao writes them and
  // CarregaAcumuladores walks them.
  Detalhe("Areas")->DataSet.SetIndexFieldNames("Codigo");
  // The index covers both position fields, so changing Linha or Coluna can move the row while a
  // loop is running. Reposiciona gathers keys first for that reason.
  Detalhe("Campos")->DataSet.SetIndexFieldNames("Linha;Coluna");

  // The width display goes beside the compression box, on the same parent, so it follows that box
  // wherever the generated screen places it.
  TWinControl* Compactado = ControleDoCampo("ImprimeCompactado");
  auto* Rotulo = new TLabel(this);
  Rotulo->SetName("LbColunas");
  Rotulo->SetParent(Compactado->Parent());
  Rotulo->SetCaption("Colunas");
  // The position starts from the right end of the box with its caption. If that end is at 200, the
  // label begins at 212 and, being 48 wide, ends at 260, and the edit begins at 264.
  Rotulo->SetBounds(DireitaComLegenda(*Compactado) + 12, Compactado->Top() + 3, 48, 17);
  // MostraColunas returns without doing anything while this pointer is null, so the edit has to be
  // created before the first call below.
  EDColunas = new TEdit(this);
  EDColunas->SetName("EDColunas");
  EDColunas->SetParent(Compactado->Parent());
  EDColunas->SetBounds(Rotulo->Left() + Rotulo->Width() + 4, Compactado->Top(), 40, Compactado->Height());
  // The number is worked out from the two check boxes and is not stored in the layout, so it
  // cannot be typed and the Tab key passes over it.
  EDColunas->SetReadOnly(true);
  EDColunas->SetTabStop(false);
  // Fills the display for the first time. Afterwards the click events of the orientation and
  // compression boxes keep it current.
  RegrasConfigRelatorios::MostraColunas(*this);

  // The screen starts out browsing, so the three buttons start enabled. The two mode handlers
  // below switch them from then on.
  HabilitaBotoesConsulta(true);
  // The buttons beside the toolbar in sight.
  const auto* Importa = dynamic_cast<TControl*>(FindComponent("BtnImporta"));
  // BtnImporta is the last of the extra buttons, so its right edge sets the width needed. The form
  // is widened when necessary and is not narrowed: with the button at 700 and 90 wide, a client
  // width of 760 grows to 798 while one of 900 stays.
  SetClientWidth(std::max(ClientWidth(), Importa->Left() + Importa->Width() + 8));
  // Editing starts with the report type's names and the layout's accumulators.
  auto Edicao = Barra().OnAfterModoEdicao;
  // The handler already installed is captured by value and called first, so the behaviour it
  // carries is kept. Both lists are rebuilt at each entry into editing because FormulaValida
  // judges names by them alone. CarregaAcumuladores needs the areas in browse state, which is why
  // it runs here, before a detail is opened for editing.
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    RegrasConfigRelatorios::CarregaCamposSelect(*this);
    RegrasConfigRelatorios::CarregaAcumuladores(*this);
    HabilitaBotoesConsulta(false);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  // Returning to browsing brings back copy, export and import, again after the handler that was
  // there before.
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    HabilitaBotoesConsulta(true);
  };
  // This local reference has the same name as the form's list of accumulator names. Inside the
  // handlers the list is therefore reached through this->Acumuladores.
  TKvClientDataSet& Acumuladores = Detalhe("Acumuladores")->DataSet;
  auto Exclusao = Acumuladores.BeforeDelete;
  // Keeps the name list in step with the rows, so that a formula naming a deleted accumulator is
  // refused at its next check. AcumuladorGravado does the same for inserted and renamed ones.
  Acumuladores.BeforeDelete = [this, Exclusao](TClientDataSet& D) {
    if (Exclusao) Exclusao(D);
    // The key is read now, while the row is still current. The cast is valid because this handler
    // is attached to a TKvClientDataSet.
    const int Pk = static_cast<TKvClientDataSet&>(D).Pk();
    // Matching goes by key and not by name, since two accumulators may share a name. From (7,
    // TOTAL) and (8, TOTAL), deleting row 7 leaves the other, and TOTAL remains a known name.
    std::erase_if(this->Acumuladores, [Pk](const auto& A) { return A.first == Pk; });
  };
  // The links of an imported layout's rows.
  TKvClientDataSet& Areas = Detalhe("Areas")->DataSet;
  auto GravaArea = Areas.BeforePost;
  Areas.BeforePost = [this, GravaArea](TClientDataSet& D) {
    if (GravaArea) GravaArea(D);
    if (!ImportandoDoUsuario || D.FieldByName("FK_ORDEMRELATORIO").IsNull()) return;
    AreasSemQuebra.push_back(D.FieldByName("CODIGO").AsString());
    D.FieldByName("FK_ORDEMRELATORIO").Clear();
  };
  auto GravaAcumulador = Acumuladores.BeforePost;
  // Outside an import the restart area is posted as typed. During one it is taken off the row,
  // because the area it names may come later in the file. For a built-in layout, accumulator 12
  // restarting at area 30 is posted with no area, and the pair (12, 30) waits for AplicaReinicios.
  // For a user layout the accumulator's name is kept for the closing notice.
  Acumuladores.BeforePost = [this, GravaAcumulador](TClientDataSet& D) {
    if (GravaAcumulador) GravaAcumulador(D);
    TField& Reinicio = D.FieldByName("FK_AREAAREINICIALIZAR");
    if (!Importando || Reinicio.IsNull()) return;
    if (ImportandoDoUsuario) AcumuladoresSemReinicio.push_back(D.FieldByName("NOME").AsString());
    else ReiniciosImportados.emplace_back(D.FieldByName("PK").AsInteger(), Reinicio.AsInteger());
    // Both kinds of import end here. The value must be copied into one of the lists before this
    // line, since nothing else keeps it.
    Reinicio.Clear();
  };
  auto ExclusaoLayout = DataSet().BeforeDelete;
  // The break links are cleared on the server before the layout's deletion goes on, so that none
  // of its areas still points at a sort entry. LimpaQuebras throws when the server refuses, and
  // the exception leaves this handler, so the deletion does not continue over links that remain.
  DataSet().BeforeDelete = [this, ExclusaoLayout](TClientDataSet& D) {
    if (ExclusaoLayout) ExclusaoLayout(D);
    RegrasConfigRelatorios::LimpaQuebras(*this);
  };
  // The cast to a reference throws if the toolbar's save button is of another class, so a mismatch
  // shows when the screen is opened and not at the first save.
  auto& Grava = dynamic_cast<TBtnGrava&>(*Barra().BotaoGrava());
  auto Confirma = Grava.BeforeCommit;
  // The links are sent at the end of the save, before its commit, so they stand or fall with the
  // layout's own rows. On a refusal GravaQuebras interrupts the button's process.
  Grava.BeforeCommit = [this, Confirma](TComponent* Sender) {
    if (Confirma) Confirma(Sender);
    RegrasConfigRelatorios::GravaQuebras(*this);
  };
}

// The names must be among the definition's extra buttons, because the result of the search is used
// without a test. BtnReposiciona is left out on purpose: it moves items of a layout being edited
// and does nothing while browsing.
void TCadConfigRelatorios::HabilitaBotoesConsulta(bool Habilitados) {
  for (const char* Nome : {"BtnDuplica", "BtnExporta", "BtnImporta"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Habilitados);
}
