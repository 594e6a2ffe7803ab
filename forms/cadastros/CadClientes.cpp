// The customers: the entity row with its addresses, phones, internet
// addresses, contacts, bank accounts, sellers, own product codes and
// attached documents, saved together in one server transaction.
#include <algorithm>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/cadastros/CadClientesRegras.h"
#include "forms/cadastros/DetalhesEntidade.h"
#include "forms/cadastros/EntidadesRegras.h"
#include "forms/cadastros/RecursosHumanosRegras.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace RH = RegrasRecursosHumanos;

namespace {

using namespace DetalhesEntidade;
using CamposTela::Cnpj;
using CamposTela::Data;
using CamposTela::Lookup;
using CamposTela::Maiusculo;
using CamposTela::Mascara;
using CamposTela::Memo;
using CamposTela::NaLinha;
using CamposTela::Numero;
using CamposTela::Opcoes;
using CamposTela::SimNao;
using CamposTela::Texto;
using T = TTipoCampo;

// Rows the database keys on insert; the customer's product codes take
// theirs from the client.
DefinicaoDetalhe Detalhe(const char* Nome, const char* Caption, const char* Aninhado, const char* Pagina,
                         std::vector<DefinicaoCampo> Campos, std::vector<DefinicaoColuna> Colunas,
                         const char* CampoChave = "", const char* Generator = "") {
  // Every detail built here gets its dataset name from its own: "Produtos" becomes "cdsProdutos",
  // the name the events further down refer to. Giving a key field turns repeats off, as for the
  // contacts, keyed by Nome, and the documents, keyed by Arquivo; the calls that leave it out
  // accept repeated rows. The products pass both trailing arguments because the generator comes
  // after the key field. The two vectors are taken by value and moved on, which saves copying the
  // literal lists a second time.
  return {.Nome = Nome,
          .Caption = Caption,
          .DataSet = std::string("cds") + Nome,
          .CampoAninhado = Aninhado,
          .Pagina = Pagina,
          .Generator = Generator,
          .CampoChave = CampoChave,
          .AceitaRepetidos = !*CampoChave,
          .Campos = std::move(Campos),
          .Colunas = std::move(Colunas)};
}

// Just the exact text "S" counts as yes; any other value leaves the option off. The definition
// calls this from the .Visivel lambdas, so the setting is read when a page's visibility is asked
// for and not while the namespace-scope constant is being initialised.
bool Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The payment days of the month beside the weekdays: "Dias da Semana" or
// "Dias do Mês" (RbDiasSemana, RbDiasMes) and a box for each day (CkDia01..).
class TCadClientes : public TTelaGenerica {
public:
  // Adds to the form what the definition below does not describe. The body relies on the base
  // constructor having created the groups, pages and grids named in it, since it looks them up at
  // once. Each step measures the layout as the earlier ones left it and enlarges it, so the month
  // days, the documents and the message picker add up instead of overwriting each other's sizes. A
  // new step that places controls has to follow the same way of measuring first and growing after.
  TCadClientes(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    auto* Grupo = dynamic_cast<TGroupBox*>(FindComponent("GrpDiasPagamento"));
    // The height before any growth is kept because it marks the old lower edge, from which both
    // the growth and the controls to be moved down are worked out.
    const int AlturaAntes = Grupo->Height();
    // The radio buttons start 4 above the old lower edge, using up the group's bottom margin: in a
    // group 50 high they stand at 46.
    int Topo = AlturaAntes - 4;
    // The control's type is deduced, so the caller gets back a TRadioButton or a TCheckBox and can
    // use its own members, such as Checked, without a cast. The Topo parameter hides the outer
    // variable of that name; the row has to be passed in each call. The height is the same 17 for
    // all of them, which the growth computed below counts on.
    auto Cria = [this, Grupo](auto* Controle, const std::string& Nome, const std::string& Caption, int Esquerda,
                              int Topo, int Largura) {
      // The names given here are how the controls can be found later through the form, so they are
      // part of the contract with the rules and not mere labels.
      Controle->SetName(Nome);
      Controle->SetParent(Grupo);
      Controle->SetCaption(Caption);
      Controle->SetBounds(Esquerda, Topo, Largura, 17);
      return Controle;
    };
    auto* Semana = Cria(new TRadioButton(this), "RbDiasSemana", "Dias da Semana", 8, Topo, 120);
    auto* Mes = Cria(new TRadioButton(this), "RbDiasMes", "Dias do Mês", 136, Topo, 120);
    // The button captures itself to read its state at the click: the rule runs if the button ends
    // up checked, and an event from a button being cleared is ignored. Without that test both
    // rules could run for one change of choice.
    Semana->OnClick = [this, Semana](TComponent*) {
      if (Semana->Checked()) RegrasClientes::DiasPorSemana(*this);
    };
    Mes->OnClick = [this, Mes](TComponent*) {
      if (Mes->Checked()) RegrasClientes::DiasPorMes(*this);
    };
    // The boxes begin 22 below the radio buttons, which are 17 high, leaving a gap of 5.
    Topo += 22;
    // Starting from the present width means that the group can widen for the boxes but does not
    // shrink when they need less.
    int Direita = Grupo->Width();
    for (int Dia = 1; Dia <= 31; ++Dia) {
      // Padded to two digits so that the names have one length: day 7 gives "07" and the box
      // "CkDia07", day 31 gives "CkDia31". The text also serves as the caption.
      const std::string Texto = (Dia < 10 ? "0" : "") + std::to_string(Dia);
      // Counting from zero puts sixteen days in the first row and fifteen in the second. Day 1
      // falls in column 0 of row 0, day 16 in column 15 of row 0, day 17 in column 0 of row 1 and
      // day 31 in column 14 of row 1.
      const int Coluna = (Dia - 1) % 16, Linha = (Dia - 1) / 16;
      auto* Caixa = Cria(new TCheckBox(this), "CkDia" + Texto, Texto, 8 + Coluna * 40, Topo + Linha * 20, 38);
      // All the boxes share one rule, which is given the form and not the day, so it cannot tell
      // from its argument which box was clicked.
      Caixa->OnClick = [this](TComponent*) { RegrasClientes::DiaMes(*this); };
      // The widest need comes from day 16: its left is 8 + 15 * 40 = 608, and with a width of 38
      // and a margin of 8 the group must reach 654.
      Direita = std::max(Direita, Caixa->Left() + Caixa->Width() + 8);
    }
    // Topo is by now the old height - 4 + 22, so the growth comes to 18 + 44 = 62 whatever the
    // height was. The second row of boxes ends 20 + 17 = 37 below Topo, which leaves 7 of the 44
    // as bottom margin. A third row, or other steps between rows, would need this 44 changed too.
    const int Acrescimo = Topo + 44 - AlturaAntes;
    // What follows the group on its page, the pages and the form grow by the days.
    for (TControl* Irmao : Grupo->Parent()->Controls())
      if (Irmao != Grupo && Irmao->Top() >= Grupo->Top() + AlturaAntes) Irmao->SetTop(Irmao->Top() + Acrescimo);
    // The position stays as it was; the height takes the 62 and the width becomes the 654 of the
    // sixteenth day, or the former width if that was larger.
    Grupo->SetBounds(Grupo->Left(), Grupo->Top(), Direita, AlturaAntes + Acrescimo);
    auto* Paginas = dynamic_cast<TPageControl*>(FindComponent("PageControl"));
    // The height grows by the full amount without checking for free room on the page, unlike the
    // message group further down, which first works out what is lacking.
    Paginas->SetHeight(Paginas->Height() + Acrescimo);
    // Width is needed and not added: with the group at left 8 and 654 wide, the pages must be at
    // least 8 + 654 + 16 = 678 wide, and wider pages stay as they are.
    Paginas->SetWidth(std::max(Paginas->Width(), Grupo->Left() + Direita + 16));
    SetClientHeight(ClientHeight() + Acrescimo);
    // Comes after the pages were widened because it reads their new width. Computed earlier, it
    // would leave the form too narrow for them.
    SetClientWidth(std::max(ClientWidth(), Paginas->Left() + Paginas->Width() + 8));
    // Called after the pages have taken the width of the month days, so the documents widen them
    // further just when their own column reaches beyond that.
    CriaDocumentos();
    CriaMensagemPadrao();
    // The dataset is declared further down in the class but is already constructed here, since
    // members are initialised before the constructor's body runs. Being a member and not a local,
    // it lives as long as the form that goes on using it.
    RegrasEntidades::CriaContasContabeis(*this, cdsContaContabil, {7, "Conta Cliente"},
                                         {8, "Conta Adiantamentos Recebidos"});
    RegrasClientes::FiltraPrecos(*this);
    // The special price with the store's decimals of values.
    const int Casas = DecimaisValoresLoja();
    dynamic_cast<TKvDbEditNum&>(*Detalhe("PrecoVendaCliente")->Controles.at("PRECOVENDA"))
        .AtribuiPicture("999.999.999.999" + (Casas > 0 ? "," + std::string(static_cast<size_t>(Casas), '9') : ""));
  }

  // The customer's accounting rows (of every company).
  TKvClientDataSet cdsContaContabil;

private:
  // Below the invoice message: the standard message picker and its description.
  void CriaMensagemPadrao() {
    // Extends a group that the definition made with nothing but the memo. Everything is placed
    // from the memo's position and size, so a change to the memo's lines in the definition carries
    // the new row along. The room is made at the end, once the row's position is known.
    auto* Grupo = dynamic_cast<TGroupBox*>(FindComponent("GrpMensagemFiscal"));
    // The memo is asked for through the row "Clientes" because the definition puts it there with
    // NaLinha; it is not a field of the main dataset. The variable hides the field helper Memo
    // inside this method.
    TWinControl* Memo = ControleDaLinha("Clientes", "MensagemFiscal");
    // A gap of 6 below the memo: one at 18 with a height of 80 puts the new row at 104.
    const int Topo = Memo->Top() + Memo->Height() + 6;
    auto* Rotulo = new TLabel(this);
    Rotulo->SetName("LbMensagemPadrao");
    Rotulo->SetParent(Grupo);
    Rotulo->SetCaption("Mensagem Padrão");
    // Three lower than the picker, so that the caption lines up with the text inside the taller
    // control. Its width of 100 ends 4 before the picker, which starts 104 from the memo's left.
    Rotulo->SetBounds(Memo->Left(), Topo + 3, 100, 17);
    auto* Picker = new TKvDbLookupComboBox(this);
    Picker->SetName("DBLCMensagemPadrao");
    Picker->SetParent(Grupo);
    Picker->SetBounds(Memo->Left() + 104, Topo, 90, 21);
    // Uses the registered lookup of that name, as the lookup fields of the definition do by
    // theirs, so the source of the messages is not repeated here.
    ConfiguraLookup(*Picker, ProcuraLookup("MensagemNotaFiscal"));
    auto* Descricao = new TEdit(this);
    Descricao->SetName("EdMensagemPadrao");
    Descricao->SetParent(Grupo);
    // The edit just displays the description of the message picked. Being read-only and outside
    // the tab order, it lets the keyboard go from the picker straight to the next control.
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    // Follows the picker's actual right edge, so a wider picker pushes the description along: with
    // the present sizes it starts 104 + 90 + 4 = 198 from the memo's left.
    Descricao->SetBounds(Picker->Left() + Picker->Width() + 4, Topo, 260, 21);
    Picker->AtribuiEditAssociado(Descricao);
    Rotulo->SetFocusControl(Picker);
    // What the group lacks to hold a row 21 high and a margin of 8. With the row at 104 it needs
    // 133, so a group of 106 grows by 27; one already tall enough gives zero or less, and nothing
    // is moved.
    const int Acrescimo = Topo + 21 + 8 - Grupo->Height();
    if (Acrescimo > 0) {
      // Has to come before the group's SetHeight, because the test reads the group's present
      // height to find the old lower edge. If the group grew first, controls between the old and
      // the new edge would be missed and end up covered by it.
      for (TControl* Irmao : Grupo->Parent()->Controls())
        if (Irmao != Grupo && Irmao->Top() >= Grupo->Top() + Grupo->Height())
          Irmao->SetTop(Irmao->Top() + Acrescimo);
      Grupo->SetHeight(Grupo->Height() + Acrescimo);
      auto* Paginas = dynamic_cast<TPageControl*>(FindComponent("PageControl"));
      // Measured after the group has grown, against the page that holds it: a group at 200 with a
      // height of 133 needs 341, so a page of 320 lacks 21. The pages may already be tall enough
      // because of the month days, and then neither they nor the form change.
      const int Falta = Grupo->Top() + Grupo->Height() + 8 - Grupo->Parent()->Height();
      if (Falta > 0) {
        Paginas->SetHeight(Paginas->Height() + Falta);
        // The form grows by the same amount as the pages, which keeps the space around them as it
        // was.
        SetClientHeight(ClientHeight() + Falta);
      }
    }
    auto Escolhe = [this](TComponent*) { RegrasClientes::MensagemPadrao(*this); };
    // The same action hangs on both events, so a message picked from the list acts at once and one
    // entered by keyboard acts on leaving. Picking and then leaving runs the rule twice, so
    // MensagemPadrao has to bear being called again for the same choice. Nothing is chained here,
    // as the picker was created a few lines above and has no earlier handlers of this form.
    Picker->OnExit = Escolhe;
    Picker->OnCloseUp = Escolhe;
  }

  // Beside the documents' grid: the file dialog, the file's icon and the e-mail button.
  void CriaDocumentos() {
    // Reference to the detail the form has already built, found by the name given in the
    // definition. Its group, grid, bar and dataset are all used below, so the method depends on
    // the detail existing on each form, whatever pages are visible.
    TDetalhe& Documentos = *Detalhe("Documentos");
    TKvGroupBoxDetalhe& Grupo = *Documentos.Grupo;
    // The new column starts 8 to the right of the grid and follows its actual width, so wider grid
    // columns in the definition move the buttons along.
    const int Esquerda = Documentos.Grid->Left() + Documentos.Grid->Width() + 8;
    // Capturing by reference is fine for this lambda because it is called just inside this method
    // and not stored. The handlers further down outlive the method, so they capture the form's
    // pointer or copies, and must not refer to the locals here.
    auto Botao = [&](const char* Nome, const char* Caption, int Topo) {
      auto* B = new TButton(this);
      B->SetName(Nome);
      B->SetParent(&Grupo);
      B->SetCaption(Caption);
      B->SetBounds(Esquerda, Topo, 110, 25);
      return B;
    };
    // Rows of the column: the buttons are 25 high and 30 apart, at 18 and 48, and the icon at 80
    // leaves 7 below the second one.
    auto* Procura = Botao("BtnProcuraArquivo", "Arquivo...", 18);
    auto* Email = Botao("BtnEmailDocumento", "E-mail", 48);
    auto* Icone = new TImage(this);
    Icone->SetName("ImIconeDocumento");
    Icone->SetParent(&Grupo);
    Icone->SetBounds(Esquerda, 80, 48, 48);
    // The buttons are 110 wide, so 118 leaves a margin of 8. The width is set outright, not
    // compared with the former one, so the group ends right after this column.
    Grupo.SetWidth(Esquerda + 118);
    auto* Paginas = dynamic_cast<TPageControl*>(FindComponent("PageControl"));
    // Widens the pages when the documents need more than they have. Taking the larger value
    // preserves the width already claimed by the month days.
    Paginas->SetWidth(std::max(Paginas->Width(), Grupo.Left() + Grupo.Width() + 16));
    // Follows the pages again, after their change; the form is widened by need and not by a fixed
    // amount.
    SetClientWidth(std::max(ClientWidth(), Paginas->Left() + Paginas->Width() + 8));
    Procura->OnClick = [this](TComponent*) { RegrasClientes::ProcuraDocumento(*this); };
    Email->OnClick = [this](TComponent*) { RegrasClientes::EnviaDocumento(*this); };
    // A double click on a row opens the document directly. This assignment replaces the grid's
    // handler, whereas the bar and dataset events below keep theirs.
    Documentos.Grid->OnDblClick = [this](TComponent*) { RegrasClientes::AbreDocumento(*this); };
    // One refresh for the three moments at which the icon and the buttons may be out of date:
    // entering edit, returning to browse and moving to another row. It captures the form alone, so
    // each handler can hold its own copy.
    auto Habilita = [this] { RegrasClientes::MostraDocumento(*this); };
    // Walks over the addresses of the two events so that the same wrapper is put on both. Anterior
    // is copied while the lambda is being built, before the assignment stores it, so the handler
    // calls the old one and not itself. The old handler runs first, and the refresh then sees the
    // state it leaves behind.
    for (TNotifyEvent* Evento : {&Documentos.Barra->OnAfterModoEdicao, &Documentos.Barra->OnAfterModoConsulta})
      *Evento = [Habilita, Anterior = *Evento](TComponent* Sender) {
        if (Anterior) Anterior(Sender);
        Habilita();
      };
    // Kept apart from the loop because this event has another signature: it passes the dataset,
    // not the sender. The chaining is the same, so an AfterScroll attached earlier goes on
    // working.
    Documentos.DataSet.AfterScroll = [Habilita, Anterior = Documentos.DataSet.AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      Habilita();
    };
  }
};

}  // namespace

// The events bind by component name, and those names are built from the entries above.
// DBEDCEPClienteEndereco joins the field CEP to its detail, DBCKPaga2aClientes joins Paga2a to its
// row, and BtnGravaClienteEndereco and cdsClienteEndereco carry the detail's name. Renaming a
// field, detail or row therefore means renaming it in .Eventos too. PrecoVendaCliente is written
// out in full because it needs .Mestre, for which the Detalhe helper has no parameter. The five
// weekday boxes share one rule and pass the field's name to tell it which day was clicked.
extern const DefinicaoTela CadClientes{
    .Classe = "TCadClientes",
    .Caption = "Clientes",
    .Rotina = "AbreCadClientes",
    .Modulo = "DMCadClientes",
    .Provedor = "dspCadClientes",
    .DataSet = "cdsEntidades",
    .Barra = {.Nome = "TBarClientes",
              .Tabela = "ENTIDADES",
              .Generator = "G_ENTIDADES",
              .Numeracao = "CLIENTES/FORNECEDORES",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelConsultaEntidades",
              .CamposPesquisa = "NOME|Nome;CODIGO|Código;NOMEREDUZIDO|Nome Fantasia;DATACADASTRO|Data de Cadastro;"
                                "CNPJ|CNPJ;CPF|CPF;INSCRICAOESTADUAL|Inscrição Estadual;RG|RG;"
                                "PESSOAJURIDICA|Pessoa Jurídica;DESCRICAOGRUPOCLIENTE|Grupo de Clientes;"
                                "DESCRICAOSITUACAO|Situação;DESCRICAOTIPOBLOQUEIO|Tipo de Bloqueio;"
                                "DESCRICAOCONCEITO|Conceito;OBSERVACAO|Observação;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Nome", .Caption = "Razão Social", .Tamanho = 60, .TamanhoDigitado = 50, .Maiusculas = true,
                .Obrigatorio = true, .MesmaLinha = true},
               Data("DataCadastro", "Cadastro", true),
               {.Campo = "NomeReduzido", .Caption = "Nome Fantasia", .Tamanho = 30, .Maiusculas = true,
                .Obrigatorio = true},
               Lookup("Fk_Situacao", "Situação", "SituacaoEntidades", true, true),
               Lookup("Fk_GrupoEntidadesCliente", "Grupo Cliente", "GrupoClientes"),
               Lookup("FK_Regiao", "Região", "Regiao", false, true)},
    .Paginas =
        {{.Nome = "TabPrincipal",
          .Caption = "Principal",
          .Campos = {Pessoa()},
          .Grupos = {{.Nome = "GrpPessoaJuridica",
                      .Caption = "Pessoa Jurídica",
                      .Campos = {Cnpj("CNPJ", "C.N.P.J."),
                                 Maiusculo("InscricaoEstadual", "Inscrição Estadual", 20, true),
                                 Maiusculo("InscricaoCCM", "CCM", 15, true),
                                 NaLinha("Clientes", SimNao("ContribuinteIcms", "Contribuinte do Icms", true))}},
                     {.Nome = "GrpPessoaFisica",
                      .Caption = "Pessoa Física",
                      .Campos = {Mascara("CPF", "CPF", 14, "999.999.999-99"), Maiusculo("RG", "R.G.", 15, true)}},
                     {.Nome = "GrpPais",
                      .Caption = "País",
                      .Campos = {Lookup("Fk_Paises", "País", "Paises", true),
                                 Maiusculo("DocumentoEstrangeiro", "Documento Estrangeiro", 20, true),
                                 NaLinha("Clientes", SimNao("ConsumidorFinal", "Consumidor Final", true)),
                                 SimNao("SimplesNacional", "Simples Nacional", true)}}}},
         {.Nome = "TabContatos", .Caption = "Contatos"},
         {.Nome = "TabAdicionalPessoaFisica",
          .Caption = "Adicional P.Física",
          .Campos = {NaLinha("ComplementoCliente", Lookup("FK_EstadoCivil", "Estado Civil", "EstadoCivil")),
                     NaLinha("ComplementoCliente",
                             Opcoes("Sexo", "Sexo", {{"Masculino", "M"}, {"Feminino", "F"}}, false, true)),
                     NaLinha("ComplementoCliente", Data("DataNascimento", "Nascimento")),
                     NaLinha("ComplementoCliente", Maiusculo("Conjuge", "Cônjuge", 40, true)),
                     NaLinha("ComplementoCliente", Maiusculo("NomePai", "Nome do Pai", 50)),
                     NaLinha("ComplementoCliente", Maiusculo("NomeMae", "Nome da Mãe", 50, true)),
                     NaLinha("ComplementoCliente", Maiusculo("OrgaoEmissorRG", "Órgão Emissor R.G.", 5)),
                     NaLinha("ComplementoCliente",
                             Lookup("FK_EstadoEmissaoRG", "UF Emissão R.G.", "Estados", false, true)),
                     NaLinha("ComplementoCliente", Data("DataEmissaoRG", "Emissão R.G.", true)),
                     NaLinha("ComplementoCliente", Maiusculo("Empresa", "Empresa", 60, false, 40)),
                     NaLinha("ComplementoCliente", Maiusculo("Cargo", "Cargo", 30, true)),
                     NaLinha("ComplementoCliente", Data("DataAdmissao", "Admissão")),
                     NaLinha("ComplementoCliente", Numero("Salario", "Salário", "999.999.999,99", true)),
                     NaLinha("ComplementoCliente", Maiusculo("Carteira", "Carteira", 20, true)),
                     NaLinha("ComplementoCliente", SimNao("ResidenciaPropria", "Residência Própria")),
                     NaLinha("ComplementoCliente", Numero("ValorAluguel", "Valor do Aluguel", "999.999.999,99", true)),
                     NaLinha("ComplementoCliente", Texto("Observacoes", "Observações", 100, false, 60))},
          .Visivel = [] { return Configuracao("UsaDadosPessoaFisica"); }},
         {.Nome = "TabDadosBancarios", .Caption = "Dados Bancários"},
         {.Nome = "TabComercial",
          .Caption = "Comercial",
          .Campos = {Lookup("Fk_TabelaPrecoVenda", "Tabela de Preço", "TabelaPrecoVenda"),
                     Numero("AcrescimoVenda", "% Acrésc.", "999,99", true),
                     Numero("LimiteCredito", "Limite Crédito", "999.999.999.999,99", true),
                     NaLinha("Clientes", Numero("MargemLucroRevenda", "% Luc.Rev.", "999,99", true)),
                     NaLinha("Clientes", Texto("ObservacaoPrecoVenda", "Observação do Preço de Venda", 50)),
                     Lookup("Fk_CondicaoPagamento", "Condição de Pagamento", "CondicaoPagamentoReceber"),
                     NaLinha("Clientes", Lookup("FK_TipoPagamentoRecebimento", "Tipo de Pagamento Default",
                                  "TipoPagamentoContasReceber", false, true)),
                     Lookup("Fk_TipoBloqueio", "Bloqueado", "TipoBloqueioEntidades", true),
                     Data("DataBloqueio", "Data Bloqueio", true),
                     Texto("ObservacaoBloqueio", "Observação do Bloqueio", 200, false, 60),
                     Data("Data1aCompra", "1a.Compra"), Data("DataUltimaCompra", "Últ.Compra", true),
                     Numero("ValorUltimaCompra", "Vlr Últ.Compra", "999.999.999.999,99", true),
                     Lookup("Fk_TipoConceito", "Conceito", "TipoConceitoEntidades"),
                     Texto("ObsConceito", "Observação do Conceito", 40, true),
                     NaLinha("Clientes", Lookup("FK_FormaConhecimento", "Forma de Conhecimento", "FormaConhecimento")),
                     NaLinha("Clientes", Texto("ObsFormaConhecimento", "Observação", 100, true, 30))},
          // The month days beside the weekdays are the form's own (TCadClientes).
          .Grupos = {{.Nome = "GrpDiasPagamento",
                      .Caption = "Pagamento em dias especificos",
                      .Campos = {NaLinha("Clientes", SimNao("Paga2a", "Segunda")),
                                 NaLinha("Clientes", SimNao("Paga3a", "Terça", true)),
                                 NaLinha("Clientes", SimNao("Paga4a", "Quarta", true)),
                                 NaLinha("Clientes", SimNao("Paga5a", "Quinta", true)),
                                 NaLinha("Clientes", SimNao("Paga6a", "Sexta", true))}}}},
         {.Nome = "TabComplemento",
          .Caption = "Complemento",
          .Campos = {Lookup("Fk_EntidadesTransportadora", "Transportadora padrão", "Transportadoras"),
                     NaLinha("Clientes", SimNao("IsentoIPI", "Sem cobrança de IPI")),
                     NaLinha("Clientes",
                             Lookup("FK_MotivoIsencaoIcms", "Motivo de Isenção de ICMS", "MotivoIsencaoIcms")),
                     NaLinha("Clientes", {.Campo = "InscricaoSuframa", .Caption = "Inscr.Suframa", .Tipo = T::Numero,
                                          .Digitos = 9, .MesmaLinha = true}),
                     NaLinha("Clientes", SimNao("AgendarEntrega", "Agendar Entrega")),
                     NaLinha("Clientes", SimNao("IsentoIcmsST", "Isento de Icms ST", true)),
                     NaLinha("Clientes", Lookup("FK_TipoFrete", "Tipo de Frete", "TipoFrete"))},
          .Grupos = {{.Nome = "GrpMensagemFiscal",
                      .Caption = "Mensagem para Emissão da Nota Fiscal",
                      .Campos = {NaLinha("Clientes", Memo("MensagemFiscal", "Mensagem", 600, 80))}}}},
         {.Nome = "TabProdutos",
          .Caption = "Produtos",
          .Visivel = [] { return Configuracao("UtilizaCodigoProdutoCliente"); }},
         {.Nome = "TabObservacoes",
          .Caption = "Observações",
          .Campos = {Memo("Observacao", "Observações", 8192, 80),
                     NaLinha("Clientes", Texto("ObsPedido", "Observação para Pedido", 300, false, 80))}},
         {.Nome = "TabDocumentos", .Caption = "Documentos"},
         {.Nome = "TabDadosContabeis",
          .Caption = "Dados Contábeis",
          .Visivel = [] { return Configuracao("IntegraComContabilidade"); }}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Nome", .Titulo = "Nome", .Largura = 40},
                {.Campo = "NomeReduzido", .Titulo = "Nome Fantasia", .Largura = 20},
                {.Campo = "CNPJ", .Titulo = "C.N.P.J.", .Largura = 18},
                {.Campo = "InscricaoEstadual", .Titulo = "Inscrição Estadual", .Largura = 15},
                {.Campo = "CPF", .Titulo = "C.P.F.", .Largura = 14},
                {.Campo = "DataCadastro", .Titulo = "Data Cadastro", .Largura = 10},
                {.Campo = "PessoaJuridica", .Titulo = "Pessoa Juridica", .Largura = 3},
                {.Campo = "DescricaoConceito", .Titulo = "Conceito", .Largura = 15},
                {.Campo = "DescricaoSituacao", .Titulo = "Situação", .Largura = 15},
                {.Campo = "DescricaoTipoBloqueio", .Titulo = "Tipo Bloqueio", .Largura = 15}},
    .Detalhes =
        {Detalhe("ClienteEndereco", "Endereços", "QEnderecos", "TabPrincipal",
                 {Lookup("FK_TipoEnderecos", "Tipo", "TipoEndereco", true),
                  Mascara("CEP", "CEP", 9, "99999-999", true), Maiusculo("Endereco", "Endereço", 40, true),
                  Maiusculo("Numero", "Número", 6, true), Maiusculo("Complemento", "Complemento", 20),
                  Maiusculo("Bairro", "Bairro", 20, true), Maiusculo("Cidade", "Município", 20, true),
                  Numero("CodigoMunicipio", "Código IBGE", "9999999", true),
                  Lookup("FK_Estados", "Estado", "Estados"),
                  Cnpj("CNPJ", "CNPJ Entrega / Retirada", true)},
                 {{.Campo = "DescricaoTipoEndereco", .Titulo = "Tipo", .Largura = 12},
                  {.Campo = "Endereco", .Titulo = "Endereço", .Largura = 30},
                  {.Campo = "Numero", .Titulo = "Número", .Largura = 6},
                  {.Campo = "Bairro", .Titulo = "Bairro", .Largura = 15},
                  {.Campo = "Cidade", .Titulo = "Município", .Largura = 15},
                  {.Campo = "CEP", .Titulo = "CEP", .Largura = 9}}),
         Detalhe("ClienteTelefone", "Telefones", "QTelefones", "TabPrincipal",
                 {Lookup("FK_TipoTelefone", "Tipo", "TipoTelefone", true),
                  {.Campo = "Telefone", .Caption = "Telefone", .Tamanho = 15, .Obrigatorio = true,
                   .Picture = "(99)99999-9999", .MesmaLinha = true},
                  Maiusculo("Ramal", "Ramal", 6, true)},
                 {{.Campo = "DescricaoTipoTelefone", .Titulo = "Tipo", .Largura = 11},
                  {.Campo = "Telefone", .Titulo = "Telefone", .Largura = 15},
                  {.Campo = "Ramal", .Titulo = "Ramal", .Largura = 6}}),
         Detalhe("ClienteEnderecoInternet", "Endereços Internet", "QInternet", "TabPrincipal",
                 {Lookup("FK_TipoEnderecoInternet", "Tipo", "TipoEnderecoInternet", true),
                  {.Campo = "EnderecoInternet", .Caption = "Endereço", .Tamanho = 200, .TamanhoDigitado = 40,
                   .Obrigatorio = true, .MesmaLinha = true},
                  SimNao("EmissaoNFe", "Emissão NF-e"), SimNao("Financeiro", "Financeiro", true)},
                 {{.Campo = "DescricaoInternet", .Titulo = "Tipo", .Largura = 10},
                  {.Campo = "EnderecoInternet", .Titulo = "Endereço", .Largura = 40},
                  {.Campo = "EmissaoNFe", .Titulo = "NF-e", .Largura = 4},
                  {.Campo = "Financeiro", .Titulo = "Financeiro", .Largura = 4}}),
         Detalhe("ClienteContatos", "Contatos", "QContatos", "TabContatos",
                 {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 3},
                  {.Campo = "Nome", .Caption = "Nome", .Tamanho = 60, .TamanhoDigitado = 40, .Maiusculas = true,
                   .Obrigatorio = true, .MesmaLinha = true},
                  Lookup("FK_TipoContato", "Tipo", "TipoContato"), Texto("Telefone", "Telefone", 40, true, 20),
                  Texto("Fax", "Fax", 15, true), Texto("Email", "E-mail", 80, false, 40),
                  Maiusculo("Funcao", "Função", 30, true), Texto("Departamento", "Departamento", 200, false, 30),
                  Texto("Celular", "Celular", 40, true, 20), Texto("Skype", "Skype", 80, true, 20),
                  SimNao("Padrao", "Padrão", true)},
                 {{.Campo = "Codigo", .Titulo = "Código", .Largura = 4},
                  {.Campo = "Nome", .Titulo = "Nome", .Largura = 30},
                  {.Campo = "DescTipoContato", .Titulo = "Tipo", .Largura = 15},
                  {.Campo = "Telefone", .Titulo = "Telefone", .Largura = 15},
                  {.Campo = "Email", .Titulo = "E-mail", .Largura = 25},
                  {.Campo = "Padrao", .Titulo = "Padrão", .Largura = 4}},
                 "Nome"),
         Detalhe("ContasCorrente", "Contas Corrente", "QContaCorrente", "TabDadosBancarios",
                 {Lookup("FK_Bancos", "Banco", "Bancos", true), Maiusculo("Agencia", "Agência", 10, true),
                  Maiusculo("NumeroConta", "Conta", 20, true), Texto("Observacao", "Observação", 200, false, 50),
                  SimNao("Ativo", "Ativo", true)},
                 {{.Campo = "CodigoBanco", .Titulo = "Banco", .Largura = 5},
                  {.Campo = "NomeBanco", .Titulo = "Nome", .Largura = 25},
                  {.Campo = "Agencia", .Titulo = "Agência", .Largura = 10},
                  {.Campo = "NumeroConta", .Titulo = "Conta", .Largura = 15},
                  {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 4}}),
         Detalhe("VendedorCliente", "Vendedores", "QVendedores", "TabComercial",
                 {Lookup("FK_Vendedores", "Vendedor", "Vendedores", true)},
                 {{.Campo = "CodigoVendedor", .Titulo = "Código", .Largura = 6},
                  {.Campo = "NomeVendedor", .Titulo = "Nome", .Largura = 30},
                  {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 4}}),
         Detalhe("Produtos", "Produtos", "QClienteProduto", "TabProdutos",
                 {Lookup("FK_Produtos", "Produto", "ProdutosCliente", true),
                  Texto("CodigoProdutoCliente", "Código da Peça no Cliente", 30),
                  Texto("DescricaoProdutoCliente", "Descrição da Peça no Cliente", 240, false, 60),
                  Texto("Revisao", "Revisão", 50), Texto("Observacao", "Observação", 100, true, 40)},
                 {{.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
                  {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                  {.Campo = "CodigoProdutoCliente", .Titulo = "Código no Cliente", .Largura = 15}},
                 "", "G_CLIENTEPRODUTO"),
         // The special prices of the product row, the current company's only.
         {.Nome = "PrecoVendaCliente",
          .Caption = "Preço de Venda",
          .DataSet = "cdsPrecoVendaCliente",
          .CampoAninhado = "QPrecoVendaCliente",
          .Mestre = "Produtos",
          .Pagina = "TabProdutos",
          .Campos = {Numero("PrecoVenda", "Preço de Venda", "999.999.999.999,99")},
          .Colunas = {{.Campo = "PrecoVenda", .Titulo = "Preço de Venda", .Largura = 15}}},
         Detalhe("Documentos", "Documentos", "QDocumentos", "TabDocumentos",
                 {{.Campo = "Arquivo", .Caption = "Arquivo", .Tamanho = 200, .TamanhoDigitado = 60,
                   .Obrigatorio = true},
                  Texto("Descricao", "Descrição", 100, false, 60)},
                 {{.Campo = "Arquivo", .Titulo = "Arquivo", .Largura = 40},
                  {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30}},
                 "Arquivo")},
    .Linhas = {{.Nome = "Clientes", .DataSet = "cdsClientes", .CampoAninhado = "QClientes"},
               {.Nome = "ComplementoCliente", .DataSet = "cdsComplementoCliente", .CampoAninhado = "QComplementoCliente"}},
    .Padroes = {{"Cliente", "S"}, {"Fk_TipoConceito", "2"}, {"Fk_TipoBloqueio", "1"}, {"Fk_Paises", "1"},
                {"SimplesNacional", "N"}},
    .Botoes = {{"BtnLimiteCredito", "Limit&e Crédito"},
               {"BtnPerfil", "Per&fil"},
               {"BtnOrcamentos", "&Orçamentos"},
               {"BtnPedidos", "&Pedidos"}},
    .Eventos = {{"BtnInclue", "OnClick", RegrasClientes::InclusaoPelaPesquisa},
                {"BtnLimiteCredito", "OnClick", RegrasClientes::LimiteCredito},
                {"BtnPerfil", "OnClick", RegrasClientes::Perfil},
                {"BtnOrcamentos", "OnClick", RegrasClientes::Orcamentos},
                {"BtnPedidos", "OnClick", RegrasClientes::Pedidos},
                {"BtnInclue", "OnAfterClick", RegrasClientes::EnderecoDaPesquisa},
                {"cdsEntidades", "AfterInsert", RegrasClientes::NovoCliente},
                {"cdsEntidades", "AfterScroll", RegrasClientes::TravaPorRegistro},
                {"TCadClientes", "OnShow", RegrasClientes::LigaBarra},
                {"DBEDNome", "OnEnter", RegrasClientes::GuardaNome},
                {"DBEDNome", "OnExit", RegrasClientes::NomeFantasia},
                {"DBEDCPF", "OnExit", RegrasClientes::ConfereCpf},
                {"DBEDCNPJ", "OnExit", RegrasClientes::ConfereCnpj},
                {"DBRGPessoa", "OnExit", RegrasClientes::TrocaPessoa},
                {"DBLCFk_Paises", "OnExit", RegrasClientes::TravaPorRegistro},
                {"DBLCFk_TipoBloqueio", "OnExit", RegrasClientes::TravaPorRegistro},
                {"cdsClienteEndereco", "AfterInsert", RegrasClientes::NovoEndereco},
                {"BtnGravaClienteEndereco", "OnAfterClick", RegrasClientes::EnderecoGravado},
                {"BtnInclueClienteEndereco", "OnClick", RegrasClientes::InclusaoEndereco},
                {"BtnExclueClienteEndereco", "OnAfterClick", RegrasClientes::ReiniciaCadeia},
                {"BtnCancelaClienteEndereco", "OnAfterClick", RegrasClientes::ReiniciaCadeia},
                {"DBEDCEPClienteEndereco", "OnEnter", RegrasClientes::GuardaCep},
                {"DBEDCEPClienteEndereco", "OnExit", RegrasClientes::ConfereCep},
                {"cdsClienteEnderecoInternet", "AfterInsert", RegrasClientes::NovoEnderecoInternet},
                {"cdsClienteContatos", "AfterInsert", RegrasClientes::NovoContato},
                {"BtnGravaClienteContatos", "OnClick", RegrasClientes::ContatoPadrao},
                {"cdsContasCorrente", "AfterInsert", RegrasClientes::NovaContaCorrente},
                {"cdsPrecoVendaCliente", "AfterInsert",
                 [](TTelaGenerica& T) { NovaLinhaDaEmpresa(T, "PrecoVendaCliente", "FK_ClienteProduto"); }},
                {"BtnIncluePrecoVendaCliente", "OnClick",
                 [](TTelaGenerica& T) { UmaLinhaPorEmpresa(T, "PrecoVendaCliente"); }},
                {"BtnGrava", "BeforePost", RegrasClientes::ConfereGravacao},
                {"cdsClientes", "AfterInsert", RegrasClientes::NovosDadosCliente},
                {"cdsComplementoCliente", "AfterInsert", RegrasClientes::NovoComplemento},
                {"DBCKContribuinteIcmsClientes", "OnClick", RegrasClientes::ContribuinteIcms},
                {"DBCKResidenciaPropriaComplementoCliente", "OnClick", RegrasClientes::ResidenciaPropria},
                {"DBLCFK_MotivoIsencaoIcmsClientes", "OnExit", RegrasClientes::TravaPorRegistro},
                {"DBCKPaga2aClientes", "OnClick", [](TTelaGenerica& T) { RegrasClientes::DiaSemana(T, "Paga2a"); }},
                {"DBCKPaga3aClientes", "OnClick", [](TTelaGenerica& T) { RegrasClientes::DiaSemana(T, "Paga3a"); }},
                {"DBCKPaga4aClientes", "OnClick", [](TTelaGenerica& T) { RegrasClientes::DiaSemana(T, "Paga4a"); }},
                {"DBCKPaga5aClientes", "OnClick", [](TTelaGenerica& T) { RegrasClientes::DiaSemana(T, "Paga5a"); }},
                {"DBCKPaga6aClientes", "OnClick", [](TTelaGenerica& T) { RegrasClientes::DiaSemana(T, "Paga6a"); }},
                RH::CopiaDescricao("cdsClienteEndereco", "FK_TipoEnderecos", "TIPOENDERECO", "DESCRICAO",
                                  "DescricaoTipoEndereco"),
                RH::CopiaDescricao("cdsClienteTelefone", "FK_TipoTelefone", "TIPOTELEFONE", "DESCRICAO",
                                  "DescricaoTipoTelefone"),
                RH::CopiaDescricao("cdsClienteEnderecoInternet", "FK_TipoEnderecoInternet", "TIPOENDERECOINTERNET",
                                  "DESCRICAO", "DescricaoInternet"),
                RH::CopiaDescricao("cdsClienteContatos", "FK_TipoContato", "TIPOCONTATOS", "DESCRICAO",
                                  "DescTipoContato"),
                RH::CopiaDescricao("cdsContasCorrente", "FK_Bancos", "BANCOS", "DESCRICAO", "NomeBanco"),
                RH::CopiaDescricao("cdsVendedorCliente", "FK_Vendedores", "VENDEDOR", "NOME", "NomeVendedor"),
                RH::CopiaDescricao("cdsProdutos", "FK_Produtos", "PRODUTOS", "DESCRICAO", "Descricao")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // TCadClientes sits in an unnamed namespace, so other units cannot create it by name and
      // reach it through this factory. The declaration refers to the constant being initialised
      // around it, and hands the form the same definition that registers it.
      extern const DefinicaoTela CadClientes;
      return new TCadClientes(Dono, CadClientes);
    },
};
