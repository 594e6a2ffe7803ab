// The batch tools of the order workflow, each collecting a few values and
// running one database procedure under the wait window: the customers'
// block by days late and by credit (in a transaction the dialog starts and
// commits, the dialog reset for another run), the renumbering of the sales or
// purchase orders and of the quotations, and the purges of cancelled orders
// and of old quotations.
#include "forms/vendas/FerramentasPedidos.h"

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Declared ahead because the constructor of TRenumeraPedidos passes it to the base class before
// the definition is reached. The extern on the definitions matters as well: a const at namespace
// scope is otherwise private to its own file.
extern const DefinicaoTela RenumeraPedidos;

namespace {

namespace CT = CamposTela;

// Works on its own copy and hands it back, so calls can nest around the CamposTela builders inside
// an initializer. Nome is the control's name, the one FindComponent looks up later, as with
// "ENDiasAtraso".
DefinicaoCampo Nomeado(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}

// Everything but an exact "S" counts as unticked: an empty field gives "N", so the procedures
// receive one of just two letters.
std::string MarcaSN(TTelaGenerica& Tela, const char* Campo) {
  return Tela.DataSet().FieldByName(Campo).AsString() == "S" ? "S" : "N";
}

// The procedure's provider of the screen's module run with its parameters.
void ExecutaProcedimento(TTelaGenerica& Tela, const std::string& Provedor,
                         const std::vector<std::pair<const char*, TValor>>& Parametros) {
  TKvClientDataSet Procedimento;
  Procedimento.RemoteServer = &Tela.Modulo();
  Procedimento.ProviderName = Provedor;
  // The parameter list has to come from the provider before the loop fills it. Values go in by
  // name, so the order of a caller's list is free but the names must be those of the procedure.
  Procedimento.FetchParams();
  for (const auto& [Nome, Valor] : Parametros) Procedimento.Params.ParamByName(Nome).Value = Valor;
  Procedimento.Execute();
}

// Fecha run after the work, also when it raises.
template <class TTrabalho, class TFecha>
void ExecutaEFecha(TTrabalho&& Trabalho, TFecha&& Fecha) {
  // The handler needs its own call to Fecha because the rethrow leaves the function before the
  // last line. If Fecha itself raises inside the handler, its exception replaces the one from the
  // work.
  try {
    Trabalho();
  } catch (...) {
    Fecha();
    throw;
  }
  Fecha();
}

// Customers' block.

// Both boxes ticked, both edits 0, today's date.
void ReiniciaBloqueio(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  // Fields can be assigned only while the dataset is being edited; one already in edit or insert
  // state is left as it is.
  if (L.State() == TDataSetState::dsBrowse) L.Edit();
  L.FieldByName("DataBloqueio").SetAsDateTime(Date());
  // Changing the box fields triggers their OnChange handlers, which enable the edits, so a run
  // made with a box unticked does not leave its edit disabled for the next run.
  L.FieldByName("PorDiasAtraso").SetAsString("S");
  L.FieldByName("PorLimiteCredito").SetAsString("S");
  L.FieldByName("DiasAtraso").SetAsInteger(0);
  L.FieldByName("ValorLimiteCredito").SetAsFloat(0);
}

// A box enables its edit; unticked, the edit holds 0.
void CaixaDoBloqueio(TTelaGenerica& Tela, const char* Caixa, const char* Campo) {
  const bool Marcada = MarcaSN(Tela, Caixa) == "S";
  if (TWinControl* Edit = Tela.ControleDoCampo(Campo)) Edit->SetEnabled(Marcada);
  // With 30 days typed, unticking the box puts 0 in the field; ticking it again enables the edit
  // still at 0, not at 30.
  if (!Marcada) Tela.DataSet().FieldByName(Campo).SetAsFloat(0);
}

void BloqueiaClientes(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  // Declared outside the two lambdas' work so that the start of the transaction, the procedure,
  // the commit and the rollback all go through the same dataset and its module.
  TKvClientDataSet Bloqueio;
  Bloqueio.RemoteServer = &Tela.Modulo();
  Bloqueio.ProviderName = "dspBloqueioClientes";
  // On a failure the inner handler rolls back first, then the dialog is reset, and only then does
  // the error reach the caller. The values typed are therefore replaced by the defaults after a
  // failed run too.
  ExecutaEFecha(
      [&] {
        // Kept before the inner try: if the start itself raises, there is no transaction to roll
        // back.
        IniciaTransacaoServidor(Bloqueio);
        try {
          Bloqueio.FetchParams();
          const auto Parametro = [&](const char* Nome, TValor Valor) { Bloqueio.Params.ParamByName(Nome).Value = Valor; };
          Parametro("FK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
          Parametro("DataBloqueio", TValor::Data(L.FieldByName("DataBloqueio").AsDateTime()));
          Parametro("PorLimiteCredito", TValor::Texto(MarcaSN(Tela, "PorLimiteCredito")));
          Parametro("PorDiasAtraso", TValor::Texto(MarcaSN(Tela, "PorDiasAtraso")));
          // The amount leaves the floating-point field as a decimal with 2 places, 1500.5 going as
          // 1500.50. With its box unticked it goes as 0 beside an "N", thanks to CaixaDoBloqueio.
          Parametro("ValorLimiteCredito",
                    TValor::Decimal(TDecimal::DeDuplo(L.FieldByName("ValorLimiteCredito").AsFloat(), 2)));
          Parametro("DiasAtraso", TValor::Inteiro32(L.FieldByName("DiasAtraso").AsInteger()));
          // Opening the dataset is what runs the procedure here, so it must come after the last
          // parameter and before the commit. An error raised by the commit also ends in the
          // handler below.
          Bloqueio.Reabre();
          ConfirmaTransacaoServidor(Bloqueio);
        } catch (...) {
          DesfazTransacaoServidor(Bloqueio);
          throw;
        }
      },
      [&Tela] { ReiniciaBloqueio(Tela); });
}

// Orders' renumbering: of the sales orders ("V") or the purchase orders.
class TRenumeraPedidos : public TTelaGenerica {
public:
  // The parameter has the member's name and has already been moved from when the body runs, hence
  // this->Tipo in the caption. "V" gives "Renumera Pedidos de Venda"; any other value ends in
  // "Compra".
  TRenumeraPedidos(TComponent* Dono, std::string Tipo)
      : TTelaGenerica(Dono, RenumeraPedidos), Tipo(std::move(Tipo)) {
    SetCaption(std::string("Renumera Pedidos de ") + (this->Tipo == "V" ? "Venda" : "Compra"));
  }
  const std::string Tipo;
};

// The cast by reference raises std::bad_cast on another kind of screen, so this may serve only a
// definition whose screens are TRenumeraPedidos. The screen closes after a server error too,
// unlike the quotations' tools.
void RenumeraOsPedidos(TTelaGenerica& Tela) {
  const bool Venda = dynamic_cast<TRenumeraPedidos&>(Tela).Tipo == "V";
  ExecutaEFecha(
      [&] {
        ExecutaProcedimento(Tela, Venda ? "dspSPRenumeraPedidosVenda" : "dspSPRenumeraPedidosCompra",
                            {{"IFK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())}});
      },
      [&Tela] { Tela.Close(); });
}

// A group with a note and no fields: the dialog only asks, and confirming it is the whole input.
DefinicaoGrupo Pergunta(const char* Nome, const char* Texto) { return {.Nome = Nome, .Notas = {Texto}}; }

// Both purges read the date under the field name "DataLimite", so only the caption may differ
// between them.
DefinicaoCampo DataLimite(const char* Caption) {
  return Nomeado(CT::Obrigatorio(CT::Data("DataLimite", Caption)), "EDLimite");
}

// Used when a purge dialog is shown, so the limit starts from today and not from a date left in
// the dataset earlier.
void HojeNoLimite(TTelaGenerica& Tela) { Tela.DataSet().FieldByName("DataLimite").SetAsDateTime(Date()); }

// The date and the box are read while the screen is still open; closing waits for the end of the
// work, whether it succeeded or raised.
void EliminaPedidos(TTelaGenerica& Tela) {
  ExecutaEFecha(
      [&] {
        ExecutaProcedimento(Tela, "dspSPEliminaPedidosCancelados",
                            {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                             {"DATALIMITE", TValor::Data(Tela.DataSet().FieldByName("DataLimite").AsDateTime())},
                             {"CRENUMERA", TValor::Texto(MarcaSN(Tela, "Renumera"))}});
      },
      [&Tela] { Tela.Close(); });
}

// The quotations' tools close after a run; a server error leaves them open.
void RenumeraOsOrcamentos(TTelaGenerica& Tela) {
  ExecutaProcedimento(Tela, "dspSPRenumeraOrcamentos", {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())}});
  Tela.Close();
}

// The choice of quotations is left to the procedure: the date and the four boxes are passed on
// without checking their combination, so all four may go as "N".
void EliminaOsOrcamentos(TTelaGenerica& Tela) {
  ExecutaProcedimento(Tela, "dspEliminaOrcamentos",
                      {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                       {"DATALIMITE", TValor::Data(Tela.DataSet().FieldByName("DataLimite").AsDateTime())},
                       {"CEMABERTO", TValor::Texto(MarcaSN(Tela, "EmAberto"))},
                       {"CCANCELADO", TValor::Texto(MarcaSN(Tela, "Cancelado"))},
                       {"CCOMPEDIDO", TValor::Texto(MarcaSN(Tela, "ComPedido"))},
                       {"CRENUMERA", TValor::Texto(MarcaSN(Tela, "Renumera"))}});
  Tela.Close();
}

}  // namespace

// The field names are repeated as strings in the events, in ReiniciaBloqueio and in
// BloqueiaClientes, so renaming a field here means changing it there as well.
extern const DefinicaoTela BloqueioDeClientes{
    .Classe = "TBloqueioDeClientes",
    .Caption = "Bloqueio Clientes",
    .Rotina = "AbreBloqueioDeClientes",
    .Argumentos = "",
    .Modulo = "DMBloqueioClientes",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {Nomeado(CT::Obrigatorio(CT::Data("DataBloqueio", "Data  do bloqueio")), "EDBloqueio"),
               Nomeado(CT::SimNao("PorDiasAtraso", "Titulos em Atraso"), "CBDiasAtraso"),
               [] {
                 // A lambda called on the spot, since Digitos is set on a field the builders have
                 // already made. Three digits cover 0 to 999 days.
                 DefinicaoCampo C =
                     Nomeado(CT::Obrigatorio(CT::Numero("DiasAtraso", "Dias em atraso", "", true)), "ENDiasAtraso");
                 C.Digitos = 3;
                 return C;
               }(),
               Nomeado(CT::SimNao("PorLimiteCredito", "Limite de Credito Excedido"), "CBLimiteCredito"),
               Nomeado(CT::Obrigatorio(CT::Numero("ValorLimiteCredito", "A partir de ", "999.999.999,99", true)),
                       "ENValorLimiteCredito")},
    .Eventos = {{"TBloqueioDeClientes", "OnShow",
                 [](TTelaGenerica& Tela) {
                   // The names must match those given by Nomeado in Campos, and both controls must
                   // be TKvDbEditNum, or the cast raises.
                   for (const char* Edit : {"ENDiasAtraso", "ENValorLimiteCredito"})
                     dynamic_cast<TKvDbEditNum&>(*Tela.FindComponent(Edit)).SetAceitaNegativos(false);
                   ReiniciaBloqueio(Tela);
                 }},
                {"cdsParametros", "PorDiasAtraso.OnChange",
                 [](TTelaGenerica& Tela) { CaixaDoBloqueio(Tela, "PorDiasAtraso", "DiasAtraso"); }},
                {"cdsParametros", "PorLimiteCredito.OnChange",
                 [](TTelaGenerica& Tela) { CaixaDoBloqueio(Tela, "PorLimiteCredito", "ValorLimiteCredito"); }}},
    .Execucao = {.Texto = "Efetuando Bloqueio de Clientes.", .Executa = BloqueiaClientes},
};

// Fabrica and Abertura both fix "V", so this definition opens the sales orders; the purchase
// orders are reached by calling AbreRenumeraPedidos with another Tipo. Fabrica is needed because
// the constructor takes that extra argument.
extern const DefinicaoTela RenumeraPedidos{
    .Classe = "TRenumeraPedidos",
    .Caption = "Renumera Pedidos de Venda",
    .Rotina = "AbreRenumeraPedidos",
    .Argumentos = "tipo",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {Pergunta("GrpConfirma", "Confirma Renumeração dos Pedidos ?")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TRenumeraPedidos(Dono, "V"); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreRenumeraPedidos(Dono, "V");
          return 0;
        },
    .Execucao = {.Texto = "Renumerando Pedidos.", .Executa = RenumeraOsPedidos},
};

// Its caption is the original's, as the menu's users know it.
extern const DefinicaoTela EliminaPedidosCancelados{
    .Classe = "TEliminaPedidosCancelados",
    .Caption = "Renumera Pedidos Venda",
    .Rotina = "AbreEliminaPedidosCancelados",
    .Argumentos = "",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {DataLimite("Eliminar Pedidos feitos até"), Nomeado(CT::SimNao("Renumera", "Renumera"), "CBRenumera")},
    .Eventos = {{"TEliminaPedidosCancelados", "OnShow", HojeNoLimite}},
    .Execucao = {.Texto = "Eliminando Pedidos Cancelados.", .Executa = EliminaPedidos},
};

// No fields or events are needed, as RenumeraOsOrcamentos uses nothing but the current company's
// key.
extern const DefinicaoTela RenumeraOrcamentos{
    .Classe = "TRenumeraOrcamentos",
    .Caption = "Renumera Orçamentos",
    .Rotina = "AbreRenumeraOrcamentos",
    .Argumentos = "",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {Pergunta("GrpConfirma", "Confirma Renumeração dos Orçamentos ?")},
    .Execucao = {.Texto = "Renumerando Orçamentos.", .Executa = RenumeraOsOrcamentos},
};

extern const DefinicaoTela EliminaOrcamentos{
    .Classe = "TEliminaOrcamentos",
    .Caption = "Elimina Orçamentos",
    .Rotina = "AbreEliminaOrcamentos",
    .Argumentos = "",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {DataLimite("Eliminar Orçamentos feitos até"),
               Nomeado(CT::SimNao("EmAberto", "Em Aberto"), "CBEmAberto"),
               Nomeado(CT::SimNao("Cancelado", "Cancelados", true), "CBCancelado"),
               Nomeado(CT::SimNao("ComPedido", "Com Pedido", true), "CBComPedido"),
               Nomeado(CT::SimNao("Renumera", "Renumera", true), "CBRenumera")},
    .Eventos = {{"TEliminaOrcamentos", "OnShow",
                 [](TTelaGenerica& Tela) {
                   HojeNoLimite(Tela);
                   // The dialog opens with the cancelled quotations chosen, so CCANCELADO goes as
                   // "S" unless the user unticks the box.
                   Tela.DataSet().FieldByName("Cancelado").SetAsString("S");
                 }}},
    .Execucao = {.Texto = "Eliminando Orçamentos.", .Executa = EliminaOsOrcamentos},
};

void AbreRenumeraPedidos(TComponent* Dono, const std::string& Tipo) {
  // The pointer owns the screen until the function returns, which covers both the early exit and
  // the end of the modal loop.
  std::unique_ptr<TRenumeraPedidos> Tela(new TRenumeraPedidos(Dono, Tipo));
  if (!Tela->Abre(0)) return;
  Tela->ShowModal();
}
