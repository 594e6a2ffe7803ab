// "Consulta de Locações": the company's rentals by start and end periods,
// customer, renewal status, product and item description, kept in order of
// the days left to their end (red, negative once ended), with the current
// rental's items below; the rental and its customer opened from there.
#include "forms/servicos/ConLocacao.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

// Shows a master grid of rentals with a second grid for the items of the current one. The
// constructor prepares the item dataset and its controls, Prepara sets the filter values, and
// Carrega opens the list; each later scroll makes LeItens read the items again. The form is
// reached either through AbreConLocacao, with the caller's filters, or through the definition's
// .Abertura, with default ones. Both show it only if Carrega succeeds. The constructor uses the
// definition, hence this declaration ahead of it.
extern const DefinicaoTela ConLocacao;

namespace {

class TConLocacao : public TTelaGenerica {
public:
  explicit TConLocacao(TComponent* Dono) : TTelaGenerica(Dono, ConLocacao) {
    // Default filters are set at once, so Carrega can run on a form for which nobody called
    // Prepara, as .Abertura does.
    Prepara({});
    cdsConsultaItensLocacao.RemoteServer = &Modulo();
    cdsConsultaItensLocacao.ProviderName = "dspConItensLocacao";
    cdsConsultaItensLocacao.PacketRecords = 100;
    cdsConsultaItensLocacao.CriaCampo("ValorTotal", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 4);
    // The line total is computed on the client for each item and left empty when either factor is
    // null. It keeps four decimals, though the display shows two: 3 at 12,50 is held as 37,5000.
    cdsConsultaItensLocacao.OnCalcFields = [](TClientDataSet& D) {
      const TField &Q = D.FieldByName("QUANTIDADE"), &V = D.FieldByName("VALORUNITARIO");
      TField& Total = D.FieldByName("ValorTotal");
      if (Q.IsNull() || V.IsNull()) return Total.Clear();
      Total.SetAsBCD(TDecimal::Produto(Q.AsBCD(), V.AsBCD(), 4));
    };
    // Both settings are read once and copied into the handler, so a later change to them does not
    // reach a form already built.
    const int DecimaisQtde = DecimaisQtdeEntradaLoja(), DecimaisValor = DecimaisValoresLoja();
    // Formats are set each time the items open, and a column the provider does not return is
    // skipped.
    cdsConsultaItensLocacao.AfterOpen = [DecimaisQtde, DecimaisValor](TClientDataSet& D) {
      if (TField* F = D.FindField("QUANTIDADE")) F->DisplayFormat = FormatoDecimais(DecimaisQtde);
      if (TField* F = D.FindField("VALORUNITARIO")) F->DisplayFormat = FormatoDecimais(DecimaisValor);
      if (TField* F = D.FindField("ValorTotal")) F->DisplayFormat = "#0.00";
    };
    // The handler already on the dataset is kept and runs first. Replacing it outright would drop
    // whatever was attached to it before.
    DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LeItens();
    };
    TWinControl& Painel = PanelDados();
    int Topo = 0;
    // Finds the lowest edge among the panel's existing controls, so the items group goes below
    // them whatever their number.
    for (TControl* C : Painel.Controls()) Topo = std::max(Topo, C->Top() + C->Height());
    Topo += 6;
    auto* Grupo = CriaEm<TGroupBox>(*this, Painel, "GbItens");
    Grupo->SetCaption("Itens da Locação");
    GrdItens = CriaEm<TKvDbGrid>(*this, *Grupo, "GrdConsultaItensLocacao");
    GrdItens->SetDataSource(&FFonteItens);
    const int Largura = PoeColunas(*GrdItens, {{.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 16},
                                               {.Campo = "DESCRICAO", .Titulo = "Descrição Produto", .Largura = 36},
                                               {.Campo = "QUANTIDADE", .Titulo = "Qtde", .Largura = 10},
                                               {.Campo = "VALORUNITARIO", .Titulo = "Vl.Unitário", .Largura = 12},
                                               {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12}});
    GrdItens->SetBounds(8, 18, Largura, 110);
    // The memo shows the full description of the current item, which may not fit the grid column.
    // It shares the grid's data source, so it follows the selected item.
    auto* Descricao = CriaEm<TDBMemo>(*this, *Grupo, "DBMMDescricaoItem");
    Descricao->AtribuiDataSource(&FFonteItens);
    Descricao->AtribuiDataField("DESCRICAO");
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    Descricao->SetBounds(8, 132, Largura, 48);
    Grupo->SetBounds(8, Topo, Largura + 16, 188);
    Topo += Grupo->Height() + 6;
    SetClientWidth(std::max(ClientWidth(), Grupo->Left() + Grupo->Width() + 8));
    // The window grows only by what is lacking. If the controls end at 300, the group starts at
    // 306 and Topo becomes 306 + 188 + 6 = 500; a panel 450 high then adds 50 to the client
    // height.
    if (const int Acrescimo = Topo - Painel.Height(); Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
    // A choice in either grid opens the current rental, since an item has no form of its own here.
    AoEscolher(Grid(), [this] { AbreLocacao(); });
    AoEscolher(*GrdItens, [this] { AbreLocacao(); });
  }

  // Detaches the source from the item dataset before the members are destroyed.
  ~TConLocacao() override { FFonteItens.SetDataSet(nullptr); }

  // The values carry no names, so their order must be that of .Consulta.Filtros in the definition.
  // Adding or moving a filter means changing both. The company always comes from the environment
  // and not from the caller.
  void Prepara(const TFiltrosConLocacao& F) {
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Data(F.InicioInicial),
                    TValor::Data(F.InicioFinal), TValor::Data(F.TerminoInicial), TValor::Data(F.TerminoFinal),
                    TValor::Inteiro32(F.Cliente), TValor::Inteiro32(F.StatusRenovacao), TValor::Inteiro32(F.Produto),
                    TValor::Texto(F.DescricaoProduto)});
  }

  // The rentals read, in order of their days to the end, the focus on them.
  bool Carrega() {
    if (!Abre(0)) return false;
    // Today is the same for every row, so ordering by end date also orders by days left. Rentals
    // ending on the same day follow their code.
    DataSet().SetIndexFieldNames("DATATERMINO;CODLOCACAO");
    DataSet().First();
    // Reads the first rental's items directly, without relying on First to raise AfterScroll.
    LeItens();
    SetActiveControl(&Grid());
    return true;
  }

  // A key of 0 means there is no rental to open, so on an empty list the button and the grids do
  // nothing. AbreCliente treats the customer's key likewise.
  void AbreLocacao() {
    if (const int Pk = InteiroDaLinhaAtual(DataSet(), "PK")) AbreRotinaNomeada("AbreCadLocacao", this, Pk);
  }
  void AbreCliente() {
    if (const int Pk = InteiroDaLinhaAtual(DataSet(), "PKENTIDADE")) AbreRotinaNomeada("AbreCadClientes", this, Pk);
  }

  // Must stay declared before FFonteItens, which takes its address: members are built in this
  // order and destroyed in reverse, so the dataset outlives its source.
  TKvClientDataSet cdsConsultaItensLocacao;

private:
  void LeItens() {
    const int Locacao = InteiroDaLinhaAtual(DataSet(), "PK");
    // Closing comes before the test, so that an empty list does not keep showing the items of the
    // previous rental.
    cdsConsultaItensLocacao.Close();
    if (Locacao == 0) return;
    // Brings the parameters from the provider, so iPkLocacao exists when the next line looks it
    // up.
    cdsConsultaItensLocacao.FetchParams();
    cdsConsultaItensLocacao.Params.ParamByName("iPkLocacao").Value = TValor::Inteiro32(Locacao);
    cdsConsultaItensLocacao.Abre();
  }

  // Created through CriaEm with the form as its first argument; this class never deletes it.
  TKvDbGrid* GrdItens = nullptr;
  TDataSource FFonteItens{&cdsConsultaItensLocacao};
};

// Button events receive the base form. The cast throws std::bad_cast if the form is not a
// TConLocacao, which .Fabrica prevents by creating that class.
TConLocacao& ConsultaDeLocacoes(TTelaGenerica& T) { return dynamic_cast<TConLocacao&>(T); }

}  // namespace

void AbreConLocacao(TComponent* Dono, const TFiltrosConLocacao& Filtros) {
  // Must precede the construction of the form, because the constructor reads the decimal places
  // only once.
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConLocacao> Tela(new TConLocacao(Dono));
  Tela->Prepara(Filtros);
  // The result of Carrega is carried out of the lambda by reference. When the query does not open,
  // the form is freed without being shown.
  bool Aberta = false;
  ExecutaAguardandoMetodo(Tela.get(), "Processando Consulta!", [&] { Aberta = Tela->Carrega(); });
  if (Aberta) ExibeModal(*Tela);
}

extern const DefinicaoTela ConLocacao{
    .Classe = "TConLocacao",
    .Caption = "Consulta de Locações",
    .Rotina = "AbreConLocacao",
    .Argumentos = "",
    .Modulo = "DMCadLocacao",
    .Provedor = "dspConLocacoes",
    .DataSet = "cdsConsultaLocacao",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODLOCACAO", .Titulo = "Locação", .Largura = 8},
                {.Campo = "NOME", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "CalcDias", .Titulo = "Dias Térm.", .Largura = 8},
                {.Campo = "DATAINICIO", .Titulo = "Dt.Início", .Largura = 9},
                {.Campo = "DATATERMINO", .Titulo = "Dt.Término", .Largura = 9},
                {.Campo = "CONTATO", .Titulo = "Contato", .Largura = 18},
                {.Campo = "CTELEFONE", .Titulo = "Telefone", .Largura = 14},
                {.Campo = "CRAMAL", .Titulo = "Ramal", .Largura = 6},
                {.Campo = "TOTALLOCACAO", .Titulo = "Valor Total", .Largura = 12}},
    .Botoes = {{"BtnLocacao", "&Locação"}, {"BtnCliente", "&Cliente"}},
    .Eventos = {{"BtnLocacao", "OnClick", [](TTelaGenerica& T) { ConsultaDeLocacoes(T).AbreLocacao(); }},
                {"BtnCliente", "OnClick", [](TTelaGenerica& T) { ConsultaDeLocacoes(T).AbreCliente(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConLocacao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then every rental.
          if (!VerificaDireito("SelConLocacao", TipoDireito::Acesso)) return 0;
          // Freed when the dialog closes. The 0 returned is the same whether access is refused,
          // the query fails or the form was shown.
          const std::unique_ptr<TConLocacao> Tela(new TConLocacao(Dono));
          if (Tela->Carrega()) Tela->ShowModal();
          return 0;
        },
    .Calculados = {{.Campo = "CalcDias",
                    .Tipo = TFieldType::ftInteger,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          const TField& Termino = Linha.FieldByName("DATATERMINO");
                          if (Termino.IsNull()) return TValor();
                          // Flooring drops the time of day, so whole dates are subtracted. A
                          // rental ending three days from now gives 3 at any hour, one ending
                          // today gives 0, and one that ended yesterday gives -1. Without an end
                          // date the field stays empty.
                          return TValor::Inteiro32(static_cast<int>(std::floor(Termino.AsDateTime())) -
                                                   static_cast<int>(std::floor(Date())));
                        }}},
    .Consulta = {.Filtros = {"iPkEmpresa", "dInicioInicial", "dInicioFinal", "dTerminoInicial", "dTerminoFinal",
                             "iPkEntidades", "iPkStatusRenovacao", "iPkProduto", "sDescricaoProduto"}},
    .CoresGrid =
        [](const TClientDataSet&, const std::string& Campo, bool) {
          // The colour depends on the column name alone, compared without regard to case; the
          // row's values are not consulted.
          return TCoresLinha{.CorFonte = Utf8::IguaisSemCaixa(Campo, "CalcDias") ? clRed : clDefault};
        },
};
