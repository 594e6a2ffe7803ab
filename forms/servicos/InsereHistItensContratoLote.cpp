// "Insere Histórico de Itens de Contrato": the items of the company's
// contracts in force at the reference date and not cancelled by it, each
// given a new value and its date ("[Enter] Altera" for the current row,
// "Altera Marcados" for the marked ones, both through "Novo Valor Item
// Contrato"), the date checked before it is taken; "&Grava" writes a
// manual history row "Alteração em Lote" for every row with a value other
// than zero and a date, in one server transaction. A refused apply keeps the
// list open with its rows and the error; it closes once saved.
#include "forms/servicos/InsereHistItensContratoLote.h"

#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Ampulheta.h"
#include "platform/ui/Controles.h"
#include "regras/servicos/NovoValorItemContrato.h"

extern const DefinicaoTela InsereHistItensContratoLote;

namespace {

TDateTime DataInsereLote(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDateTime(0) : F.AsDateTime();
}

class TInsereHistItensContratoLote : public TTelaGenerica {
public:
  explicit TInsereHistItensContratoLote(TComponent* Dono) : TTelaGenerica(Dono, InsereHistItensContratoLote) {
    Prepara(0, 0, 0, 0, 0, 0);
    DataSet().CriaCampo("CalcNovoValor", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 2).DisplayFormat = "#0.00";
    DataSet().CriaCampo("CalcDataNovoValor", TFieldType::ftDate, TFieldKind::fkInternalCalc).DisplayFormat =
        "dd/mm/yy";
    OnCloseQuery = [this, Anterior = OnCloseQuery](TComponent* S, bool& PodeFechar) {
      if (Anterior) Anterior(S, PodeFechar);
      if (!PodeFechar || FGravado || !DataSet().Active() || DataSet().IsEmpty()) return;
      PodeFechar = Mensagem("Confirma saída sem gravar ?", 3, bmNao) == mrYes;
    };
    Grid().OnKeyDown = [this, Anterior = Grid().OnKeyDown](TComponent* S, uint16_t& Key, TShiftState Shift) {
      if (Key == Teclas::VK_RETURN && Shift == 0) {
        Key = 0;
        return Altera();
      }
      if (Anterior) Anterior(S, Key, Shift);
    };
  }

  void Prepara(int GrupoCliente, int Cliente, TDateTime Referencia, int Produto, int Objeto, int GrupoObjetos) {
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Data(Referencia), TValor::Inteiro32(Cliente),
                    TValor::Inteiro32(Produto), TValor::Inteiro32(GrupoCliente), TValor::Inteiro32(GrupoObjetos),
                    TValor::Inteiro32(Objeto), TValor::Data(0), TValor::Data(0), TValor::Inteiro32(0)});
  }

  // The current row's new value and date, today when it has none.
  void Altera() {
    TKvClientDataSet& D = DataSet();
    if (!D.Active() || D.IsEmpty()) return;
    const TField& Atual = D.FieldByName("CalcNovoValor");
    TDecimal Valor = Atual.IsNull() ? TDecimal(0, 2) : Atual.AsBCD();
    TDateTime Data = DataInsereLote(D, "CalcDataNovoValor");
    if (!AbreLancaHistoricoItemContrato(this, Valor, Data)) return;
    PoeNovoValor(Valor, Data);
  }

  // One value and date for every marked row whose check passes.
  void AlteraMarcados() {
    TDecimal Valor;
    TDateTime Data = 0;
    if (!AbreLancaHistoricoItemContrato(this, Valor, Data)) return;
    TKvClientDataSet& D = DataSet();
    const int Linha = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      if (D.FieldByName("CalcMarcado").AsString() == "X") PoeNovoValor(Valor, Data);
    D.SetRecNo(Linha);
  }

  // The rows with a value other than zero and a date, each as a manual
  // history row of its item, in one server transaction.
  void Grava() {
    TKvClientDataSet& Itens = DataSet();
    TKvClientDataSet& Historico = Detalhe("Historico")->DataSet;
    const TKvAmbiente& A = KvAmbiente();
    {
      const TAmpulheta Ampulheta;
      for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        const TField& Valor = Itens.FieldByName("CalcNovoValor");
        const TDateTime Data = DataInsereLote(Itens, "CalcDataNovoValor");
        if (Valor.IsNull() || Valor.AsBCD().EhZero() || Data == 0) continue;
        Historico.Append();
        Historico.FieldByName("VALOR").SetAsBCD(Valor.AsBCD());
        Historico.FieldByName("DATA").SetAsDateTime(Data);
        Historico.FieldByName("OBSERVACAO").SetAsString("Alteração em Lote");
        Historico.FieldByName("DATAALTERACAO").SetAsDateTime(Date());
        Historico.FieldByName("HORAALTERACAO").SetAsDateTime(Now() - Date());
        Historico.FieldByName("FK_ITENSCONTRATO").SetAsInteger(Itens.FieldByName("PK").AsInteger());
        Historico.FieldByName("FK_TIPOHISTITEMCONTRATO").SetAsInteger(2);
        Historico.FieldByName("FK_USUARIOS").SetAsInteger(A.iPkUsuario);
        Historico.Post();
      }
    }
    if (Itens.ChangeCount() == 0) return;
    try {
      if (!Itens.GravaComTransacao()) {
        Mensagem(MensagemGravacaoRecusada(Itens), 1);
        return;
      }
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
      return;
    }
    FGravado = true;
    Close();
  }

private:
  // The value and date on the current row when the date's check passes; the
  // refusal shown otherwise.
  void PoeNovoValor(const TDecimal& Valor, TDateTime Data) {
    TKvClientDataSet& D = DataSet();
    const RegrasNotaServico::TItemNovoValor Item{
        .UltimoHistorico = DataInsereLote(D, "DATAULTIMOHISTORICO"),
        .Inicio = DataInsereLote(D, "DATAINICIO"),
        .Termino = DataInsereLote(D, "DATATERMINO"),
        .Cancelamento = DataInsereLote(D, "DATACANCELAMENTO"),
        .CodigoContrato = static_cast<int>(D.FieldByName("CODIGO").AsInteger()),
        .DescricaoContrato = D.FieldByName("DESCRICAOCONTRATO").AsString(),
        .DescricaoItem = D.FieldByName("DESCRICAOITEM").AsString(),
        .Cliente = D.FieldByName("NOMECLIENTE").AsString()};
    if (const std::string Recusa = RegrasNotaServico::RecusaDataNovoValor(Data, Item); !Recusa.empty()) {
      Mensagem(Recusa, 1);
      return;
    }
    D.Edit();
    D.FieldByName("CalcNovoValor").SetAsBCD(Valor);
    D.FieldByName("CalcDataNovoValor").SetAsDateTime(Data);
    D.Post();
  }

  bool FGravado = false;
};

TInsereHistItensContratoLote& InsereLote(TTelaGenerica& T) { return dynamic_cast<TInsereHistItensContratoLote&>(T); }

}  // namespace

void AbreInsereHistItensContratoLote(TComponent* Dono, int GrupoCliente, int Cliente, TDateTime Referencia,
                                     int Produto, int Objeto, int GrupoObjetos) {
  std::unique_ptr<TInsereHistItensContratoLote> Tela(new TInsereHistItensContratoLote(Dono));
  Tela->Prepara(GrupoCliente, Cliente, Referencia, Produto, Objeto, GrupoObjetos);
  if (Tela->Abre(0)) ExibeModal(*Tela);
}

extern const DefinicaoTela InsereHistItensContratoLote{
    .Classe = "TInsereHistItensContratoLote",
    .Caption = "Insere Histórico de Itens de Contrato",
    .Rotina = "AbreInsereHistItensContratoLote",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .Provedor = "dspManItensContrato",
    .DataSet = "cdsManutencaoItensContrato",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CalcMarcado", .Titulo = " X", .Largura = 2},
                {.Campo = "CODIGO", .Titulo = "Contrato", .Largura = 8},
                {.Campo = "NOMECLIENTE", .Titulo = "Cliente", .Largura = 24},
                {.Campo = "DESCRICAOITEM", .Titulo = "Item", .Largura = 26},
                {.Campo = "VALORATUAL", .Titulo = "Valor Atual", .Largura = 12},
                {.Campo = "DATAULTIMOHISTORICO", .Titulo = "Últ. Alteração", .Largura = 10},
                {.Campo = "CalcNovoValor", .Titulo = "Novo Valor", .Largura = 12},
                {.Campo = "CalcDataNovoValor", .Titulo = "Data Alter.", .Largura = 10}},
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
               {"BtnAltera", "[Enter] Altera"},
               {"BtnAlteraMarcados", "Altera Marcados"},
               {"BtnGrava", "&Grava"}},
    .Eventos = {{"BtnMarca", "OnClick", [](TTelaGenerica& T) { T.MarcaDesmarca(T.DataSet()); }},
                {"BtnMarcaTodos", "OnClick", [](TTelaGenerica& T) { T.MarcaTodas(T.DataSet(), true); }},
                {"BtnDesmarcaTodos", "OnClick", [](TTelaGenerica& T) { T.MarcaTodas(T.DataSet(), false); }},
                {"BtnAltera", "OnClick", [](TTelaGenerica& T) { InsereLote(T).Altera(); }},
                {"BtnAlteraMarcados", "OnClick", [](TTelaGenerica& T) { InsereLote(T).AlteraMarcados(); }},
                {"BtnGrava", "OnClick", [](TTelaGenerica& T) { InsereLote(T).Grava(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TInsereHistItensContratoLote(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then the items in force today.
          if (!VerificaDireito("SelInsereHistItensContratoLote", TipoDireito::Acesso)) return 0;
          AbreInsereHistItensContratoLote(Dono, 0, 0, Date(), 0, 0, 0);
          return 0;
        },
    .Consulta = {.Filtros = {"FK_Empresas", "dDataReferencia", "iPkCliente", "iPkGradeProduto", "iPkGrupoCliente",
                             "iPkGrupoObjetos", "iPkObjeto", "dInicial", "dFinal", "iPkTipoHistItemContrato"},
                 .Marcas = {{.DataSet = "cdsManutencaoItensContrato"}}},
};
