// The standalone services of the company, to be billed later on a
// pre-invoice: the total follows the quantity and the unit value, the
// chosen service's description is proposed, and the pre-invoice that took
// the service over is shown and opened.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"

// The definition at the end of the file describes the form, and TCadServicosAvulsos adds the
// behaviour that depends on the values typed. Its constructor hooks the exit of the quantity and
// unit value to CalculaTotal, and the entry and exit of the service lookup to PropoeDescricao.
// These handlers write to the form's dataset, and both methods leave it alone unless it is being
// edited. The definition's factory creates the class, and its events lead back to
// NovoServicoAvulso and AbrePreNota. The declaration comes first because the constructor names the
// definition before it is defined.
extern const DefinicaoTela CadServicosAvulsos;

namespace {

class TCadServicosAvulsos : public TTelaGenerica {
public:
  explicit TCadServicosAvulsos(TComponent* Dono) : TTelaGenerica(Dono, CadServicosAvulsos) {
    // The total is written by CalculaTotal and the pre-invoice code is not typed here, so neither
    // can be edited. The pointer cast skips a field whose control is of another class.
    for (const char* Campo : {"VALORTOTAL", "CODIGOPRENOTA"})
      if (auto* E = dynamic_cast<TKvDbEditNum*>(ControleDoCampo(Campo))) E->AtribuiReadOnly(true);
    // Negative quantities and values are accepted.
    for (const char* Campo : {"QUANTIDADE", "VALORUNITARIO", "VALORTOTAL"})
      if (auto* E = dynamic_cast<TKvDbEditNum*>(ControleDoCampo(Campo))) E->SetAceitaNegativos(true);
    // The new text is ignored, since CalculaTotal reads both factors from the dataset. Unlike the
    // loops above, this one dereferences the control, so both fields must have one.
    for (const char* Campo : {"QUANTIDADE", "VALORUNITARIO"})
      AoSairComOutroValor(*ControleDoCampo(Campo), DataSet(), Campo, [this](const std::string&) { CalculaTotal(); });
    // A cast to a reference throws std::bad_cast if the definition ever gives this field another
    // kind of control.
    auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_GRADEPRODUTO"));
    // Entry and exit share this string. The shared pointer held by both handlers keeps it alive
    // after the constructor returns.
    auto Entrada = std::make_shared<std::string>();
    // Antes is copied before the assignment replaces OnEnter, so a handler already installed still
    // runs, and runs first. OnExit is chained in the same way.
    Produto.OnEnter = [&Produto, Entrada, Antes = Produto.OnEnter](TComponent* S) {
      if (Antes) Antes(S);
      *Entrada = Produto.LeText();
    };
    Produto.OnExit = [this, &Produto, Entrada, Antes = Produto.OnExit](TComponent* S) {
      if (Antes) Antes(S);
      PropoeDescricao(Produto, *Entrada);
    };
    FinalizaCarga();
  }

  // Quantity × unit value, at the total's two decimals.
  void CalculaTotal() {
    // Quantity 2,5 at 10,30 gives 25,75, and quantity -1 gives -10,30. The factors may carry six
    // decimals, but only two are kept in the total.
    TKvClientDataSet& D = DataSet();
    // Leaving a field while merely browsing must not write to the record.
    if (!D.EmEdicao()) return;
    D.FieldByName("VALORTOTAL")
        .SetAsBCD(TDecimal::Produto(D.FieldByName("QUANTIDADE").AsBCD(), D.FieldByName("VALORUNITARIO").AsBCD(), 2));
  }

  // The chosen service's description, unless the service is the one the
  // lookup had on entry and a description is already there.
  void PropoeDescricao(TKvDbLookupComboBox& Produto, const std::string& Entrada) {
    TKvClientDataSet& D = DataSet();
    // With no service chosen, whatever description is there stays as it is.
    if (!D.EmEdicao() || D.FieldByName("FK_GRADEPRODUTO").IsNull()) return;
    // Passing through the lookup without changing it keeps a description the user has reworded. If
    // that description was blanked, it is proposed again even for the same service.
    if (Produto.LeText() == Entrada && !D.FieldByName("DESCRICAO").AsString().empty()) return;
    const TClientDataSet& Linha = Produto.Dados();
    // The lookup's current row may not be the chosen service, so its PK must equal the record's
    // key before its description is used.
    if (!Linha.Active() || Linha.IsEmpty() ||
        Linha.FieldByName("PK").AsInteger() != D.FieldByName("FK_GRADEPRODUTO").AsInteger())
      return;
    D.FieldByName("DESCRICAO").SetAsString(Linha.FieldByName("DESCRICAO").AsString());
  }

  // Passes the pre-invoice's key to the routine, or 0 when the dataset is closed or the service
  // has no pre-invoice yet. The routine is called in both cases.
  void AbrePreNota() {
    const TField& Pk = DataSet().FieldByName("PKPRENOTA");
    AbreRotinaNomeada("AbreCadPreNota", this, DataSet().Active() && !Pk.IsNull() ? Pk.AsInteger() : 0);
  }
};

// Runs from AfterInsert, when the new record can already be written. Both required dates start as
// today and can still be changed.
void NovoServicoAvulso(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("DATALANCAMENTO").SetAsDateTime(Date());
  D.FieldByName("DATAREFERENCIA").SetAsDateTime(Date());
}

using namespace CamposTela;

}  // namespace

// Event entries find their source by name, so "cdsServicosAvulsos" must match .DataSet and
// "BtnIrPreNota" must match the entry in .Botoes. The click handler casts the form to
// TCadServicosAvulsos, which holds because .Fabrica creates that class.
extern const DefinicaoTela CadServicosAvulsos{
    .Classe = "TCadServicosAvulsos",
    .Caption = "Cadastro de Serviços Avulsos",
    .Rotina = "AbreCadServicosAvulsos",
    .Modulo = "DMCadServicosAvulsos",
    .Provedor = "dspServicosAvulsos",
    .DataSet = "cdsServicosAvulsos",
    .Barra = {.Tabela = "SERVICOSAVULSOS",
              .Generator = "G_SERVICOSAVULSOS",
              .Numeracao = "SERVIÇOS AVULSOS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;DataLancamento|Lançamento;DataReferencia|Referência;"
                                "CodigoProduto|Serviço;Descricao|Descrição Serviço;NomeCliente|Cliente;"
                                "CodigoPreNota|Pré Nota;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               Obrigatorio(Data("DataLancamento", "Data", true)),
               Obrigatorio(Data("DataReferencia", "Referência", true)),
               Lookup("FK_Entidades", "Cliente", "ClientesServicosAvulsos", true),
               Lookup("FK_GradeProduto", "Produto", "GradeProdutosCotacao", true),
               Obrigatorio(Texto("Descricao", "Descrição", 2048, false, 60)),
               Obrigatorio(Numero("Quantidade", "Quantidade", "99.999.999,999999")),
               Obrigatorio(Numero("ValorUnitario", "Valor Unitário", "99.999.999,999999", true)),
               Numero("ValorTotal", "Valor Total", "99.999.999.999,99", true),
               {.Campo = "CodigoPreNota", .Caption = "Pré Nota", .Tipo = TTipoCampo::Numero, .Digitos = 9}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "DataLancamento", .Titulo = "Data", .Largura = 10},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "CodigoProduto", .Titulo = "Serviço", .Largura = 15},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 10},
                {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12},
                {.Campo = "CodigoPreNota", .Titulo = "Pré Nota", .Largura = 8}},
    .Botoes = {{"BtnIrPreNota", "Pré Nota"}},
    .Eventos = {{"cdsServicosAvulsos", "AfterInsert", NovoServicoAvulso},
                {"BtnIrPreNota", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadServicosAvulsos&>(T).AbrePreNota(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadServicosAvulsos(Dono); },
};
