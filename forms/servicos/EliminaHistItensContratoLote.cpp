// "Elimina Histórico de Itens de Contrato": the items of the company's
// contracts (ended or cancelled too) whose newest history row is of the
// type and period chosen, with their history below; the marked ones lose
// that row in one server transaction. A refused apply keeps the form open
// with the rows and the error; it closes once saved.
#include "forms/servicos/EliminaHistItensContratoLote.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Ampulheta.h"
#include "platform/ui/Controles.h"

// The user marks items in the list and Elimina removes the first history row of each marked one in
// memory, then sends the pending deletions to the server together. Success sets a flag and closes
// the form; a refusal or an exception shows its message and leaves it open. The same flag tells
// the close handler not to ask about leaving unsaved. Prepara must set the filters before the form
// is opened, and the constructor fills them with zeros for a start.
extern const DefinicaoTela EliminaHistItensContratoLote;

namespace {

class TEliminaHistItensContratoLote : public TTelaGenerica {
public:
  explicit TEliminaHistItensContratoLote(TComponent* Dono) : TTelaGenerica(Dono, EliminaHistItensContratoLote) {
    Prepara(0, 0, 0, 0, 0, 0, 0, 0);
    // The base handler is kept and asked first, and its refusal stands. The question is then
    // skipped after a successful save and when the list is closed or empty, as there is nothing to
    // lose.
    OnCloseQuery = [this, Anterior = OnCloseQuery](TComponent* S, bool& PodeFechar) {
      if (Anterior) Anterior(S, PodeFechar);
      if (!PodeFechar || FGravado || !DataSet().Active() || DataSet().IsEmpty()) return;
      // No is the preset button, and any answer other than Yes keeps the form open.
      PodeFechar = Mensagem("Confirma saída sem gravar ?", 3, bmNao) == mrYes;
    };
  }

  void Prepara(int TipoHistorico, int GrupoCliente, TDateTime Inicial, TDateTime Final, int Cliente, int GrupoObjetos,
               int Objeto, int Produto) {
    // The values follow the order of Filtros in the definition, not that of the arguments: the
    // history type comes first in the call and last here. The second value, the reference date, is
    // fixed at 0.
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Data(0), TValor::Inteiro32(Cliente),
                    TValor::Inteiro32(Produto), TValor::Inteiro32(GrupoCliente), TValor::Inteiro32(GrupoObjetos),
                    TValor::Inteiro32(Objeto), TValor::Data(Inicial), TValor::Data(Final),
                    TValor::Inteiro32(TipoHistorico)});
  }

  // Each marked item's newest history row deleted, all applied at once.
  void Elimina() {
    TKvClientDataSet& Itens = DataSet();
    TKvClientDataSet& Historico = Detalhe("Historico")->DataSet;
    {
      // The hourglass lives as long as this block, so the normal cursor is back before any message
      // appears.
      const TAmpulheta Ampulheta;
      // Moving through the items also changes which history rows the nested dataset holds, so the
      // delete below acts on the current item's history.
      for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        if (Itens.FieldByName("CalcMarcado").AsString() != "X") continue;
        // The row removed is the first in dataset order, so this depends on the history arriving
        // newest first. An item with three rows keeps the other two; one without history is passed
        // over.
        Historico.First();
        if (!Historico.IsEmpty()) Historico.Delete();
      }
    }
    // Nothing pending means no marked item had a row to remove; the form stays open without a
    // message.
    if (Itens.ChangeCount() == 0) return;
    try {
      // The server can refuse by returning false or the call can throw. Both paths return before
      // FGravado is set, so closing afterwards still asks for confirmation.
      if (!Itens.GravaComTransacao()) {
        Mensagem(MensagemGravacaoRecusada(Itens), 1);
        return;
      }
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
      return;
    }
    // The flag must be set before Close, which runs the close handler and would otherwise ask
    // about leaving without saving.
    FGravado = true;
    Close();
  }

private:
  bool FGravado = false;
};

TEliminaHistItensContratoLote& EliminaLote(TTelaGenerica& T) { return dynamic_cast<TEliminaHistItensContratoLote&>(T); }

}  // namespace

void AbreEliminaHistItensContratoLote(TComponent* Dono, int TipoHistorico, int GrupoCliente, TDateTime Inicial,
                                      TDateTime Final, int Cliente, int GrupoObjetos, int Objeto, int Produto) {
  std::unique_ptr<TEliminaHistItensContratoLote> Tela(new TEliminaHistItensContratoLote(Dono));
  // These filters replace the constructor's zeros and must be in place before Abre runs the query.
  Tela->Prepara(TipoHistorico, GrupoCliente, Inicial, Final, Cliente, GrupoObjetos, Objeto, Produto);
  if (Tela->Abre(0)) ExibeModal(*Tela);
}

// Marcas names the item list as the dataset that carries marks; the marking buttons set them and
// Elimina reads them through CalcMarcado. The history is nested in the item row, which lets its
// deletions be applied together with the list.
extern const DefinicaoTela EliminaHistItensContratoLote{
    .Classe = "TEliminaHistItensContratoLote",
    .Caption = "Elimina Histórico de Itens de Contrato",
    .Rotina = "AbreEliminaHistItensContratoLote",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .Provedor = "dspManItensContrato",
    .DataSet = "cdsManutencaoItensContrato",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CalcMarcado", .Titulo = " X", .Largura = 2},
                {.Campo = "CODIGO", .Titulo = "Contrato", .Largura = 8},
                {.Campo = "NOMECLIENTE", .Titulo = "Cliente", .Largura = 26},
                {.Campo = "DESCRICAOITEM", .Titulo = "Item", .Largura = 30},
                {.Campo = "VALORATUAL", .Titulo = "Valor Atual", .Largura = 12},
                {.Campo = "DATAULTIMOHISTORICO", .Titulo = "Últ. Alteração", .Largura = 10},
                {.Campo = "OBJETOSLOCACAOCONTRATO", .Titulo = "Objetos Locação", .Largura = 16}},
    .Detalhes = {{.Nome = "Historico",
                  .Caption = "Histórico do Item",
                  .DataSet = "cdsManHistoricoItem",
                  .CampoAninhado = "qManHistoricoItem",
                  .Colunas = {{.Campo = "DATA", .Titulo = "Data", .Largura = 10},
                              {.Campo = "VALOR", .Titulo = "Valor", .Largura = 12},
                              {.Campo = "TIPOHISTORICO", .Titulo = "Tipo", .Largura = 20},
                              {.Campo = "OBSERVACAO", .Titulo = "Observação", .Largura = 30}}}},
    .Botoes = {{"BtnMarca", "[Espaço] Marca/Desmarca"},
               {"BtnMarcaTodos", "[ + ] Marca Todos"},
               {"BtnDesmarcaTodos", "[ - ] Desmarca Todos"},
               {"BtnElimina", "&Elimina"}},
    .Eventos = {{"BtnMarca", "OnClick", [](TTelaGenerica& T) { T.MarcaDesmarca(T.DataSet()); }},
                {"BtnMarcaTodos", "OnClick", [](TTelaGenerica& T) { T.MarcaTodas(T.DataSet(), true); }},
                {"BtnDesmarcaTodos", "OnClick", [](TTelaGenerica& T) { T.MarcaTodas(T.DataSet(), false); }},
                {"BtnElimina", "OnClick", [](TTelaGenerica& T) { EliminaLote(T).Elimina(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TEliminaHistItensContratoLote(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then the items of type 2.
          if (!VerificaDireito("SelEliminaHistItensContratoLote", TipoDireito::Acesso)) return 0;
          // The 2 is the history type, the first argument; the eight zeros set no period,
          // customer, group, object or product.
          AbreEliminaHistItensContratoLote(Dono, 2, 0, 0, 0, 0, 0, 0, 0);
          return 0;
        },
    .Consulta = {.Filtros = {"FK_Empresas", "dDataReferencia", "iPkCliente", "iPkGradeProduto", "iPkGrupoCliente",
                             "iPkGrupoObjetos", "iPkObjeto", "dInicial", "dFinal", "iPkTipoHistItemContrato"},
                 .Marcas = {{.DataSet = "cdsManutencaoItensContrato"}}},
};
