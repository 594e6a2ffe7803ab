// "Administradora Cartões": the card administrators of the company or its
// group, the card kinds each accepts with the days until the money comes,
// the debit fee and the credit fees by the most installments each covers.
#include <string>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

// Describes the card administrators' screen as one DefinicaoTela table and adds a TTelaGenerica
// subclass for the rules that table cannot express. The factory in the table builds that subclass,
// so the table's events can cast the generic screen back to it. AjustaCartoes keeps the edits and
// the fee rows in step with the two S/N flags: it runs after the toolbar's change of edit mode and
// again when either flag changes. EntraApelido proposes a trade name when its edit gets the focus.
// Both leave the record alone unless it is being edited.
extern const DefinicaoTela CadAdmCartaoCredito;

namespace {

using CamposTela::Lookup;
using CamposTela::Maiusculo;
using CamposTela::Mascara;
using CamposTela::Numero;
using CamposTela::SimNao;
using CamposTela::Texto;

class TCadAdmCartaoCredito : public TTelaGenerica {
public:
  explicit TCadAdmCartaoCredito(TComponent* Dono) : TTelaGenerica(Dono, CadAdmCartaoCredito) {
    // The handler already on the toolbar is captured before it is replaced and runs first, so its
    // work is kept and the locks of AjustaCartoes are applied last. It may be empty, hence the
    // test.
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      AjustaCartoes();
    };
  }

  // While the record is edited: an unticked kind locks its edits and clears
  // their values; credit unticked also drops every fee row and locks the fees.
  void AjustaCartoes() {
    TClientDataSet& A = DataSet();
    if (!EmEdicao(A.State())) return;
    // Anything other than "S", a null included, counts as unticked.
    const bool Credito = A.FieldByName("CartaoCredito").AsString() == "S";
    const bool Debito = A.FieldByName("CartaoDebito").AsString() == "S";
    ControleDoCampo("QtdeDiasCredito")->SetEnabled(Credito);
    TDetalhe& Parcelas = *Detalhe("Parcelas");
    if (Credito) {
      // Undoes the read-only mode that an earlier untick left on the detail's toolbar.
      Parcelas.Barra->ModoConsulta();
    } else {
      Parcelas.Barra->ModoSomenteLeitura();
      // Each pass deletes the first row until none is left, so three fee rows take three passes
      // and no position has to be kept across a delete.
      while (!Parcelas.DataSet.IsEmpty()) {
        Parcelas.DataSet.First();
        Parcelas.DataSet.Delete();
      }
      // Cleared only while it holds a value, so running the method again for the other flag does
      // not write to the field a second time.
      if (!A.FieldByName("QtdeDiasCredito").IsNull()) A.FieldByName("QtdeDiasCredito").Clear();
    }
    for (const char* Campo : {"QtdeDiasDebito", "PercTaxaDebito"}) {
      ControleDoCampo(Campo)->SetEnabled(Debito);
      if (!Debito && !A.FieldByName(Campo).IsNull()) A.FieldByName(Campo).Clear();
    }
  }

  // The trade name, while empty, takes as much of the name as it holds.
  void EntraApelido() {
    TClientDataSet& A = DataSet();
    // A trade name already typed is kept; one made of spaces alone counts as empty.
    if (!EmEdicao(A.State()) || !Utf8::Apara(A.FieldByName("Apelido").AsString()).empty()) return;
    // Ten is the size the table below gives to Apelido: "ADMINISTRADORA" becomes "ADMINISTRA".
    A.FieldByName("Apelido").SetAsString(Utf8::Copia(A.FieldByName("Nome").AsString(), 0, 10));
  }
};

// The cast to a reference throws std::bad_cast for any other screen, so these handlers belong only
// in a table whose factory builds TCadAdmCartaoCredito.
TCadAdmCartaoCredito& Administradora(TTelaGenerica& Tela) { return dynamic_cast<TCadAdmCartaoCredito&>(Tela); }

// Both day fields share this three-digit mask: 30 fits, 1000 does not.
DefinicaoCampo Dias(const char* Campo, const char* Caption) {
  DefinicaoCampo C = Numero(Campo, Caption, "999", true);
  return C;
}

}  // namespace

// Handlers and controls meet by name here: an event's text must equal the dataset, field or
// control it names. Designated initializers must also stay in the order in which the members are
// declared.
extern const DefinicaoTela CadAdmCartaoCredito{
    .Classe = "TCadAdmCartaoCredito",
    .Caption = "Administradora Cartões",
    .Rotina = "AbreCadAdmCartaoCredito",
    .Argumentos = "",
    .Modulo = "DMCadAdmCartao",
    .Provedor = "dspCadAdmCartao",
    .DataSet = "cdsAdmCartaoCredito",
    .Barra = {.Nome = "TBarAdmCartaoCredito",
              .Tabela = "ADMCARTAOCREDITO",
              .Generator = "G_ADMCARTAOCREDITO",
              .Numeracao = "ADMINISTRADORA CARTÕES",
              .CampoChave = "CodAdmCartao",
              .RotinaImpressao = "AbreSelRelatorioAdmCartao",
              .CamposPesquisa = "CODADMCARTAO|Código;NOME|Nome;APELIDO|Apelido;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodAdmCartao", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               [] {
                 // The helper returns a finished field, so a lambda called on the spot sets the
                 // required flag on it inside the initializer list.
                 DefinicaoCampo C = Texto("Nome", "Nome", 40, true);
                 C.Obrigatorio = true;
                 return C;
               }(),
               [] {
                 // The control gets an explicit name because the OnEnter entry of .Eventos looks
                 // for "DBEDApelido".
                 DefinicaoCampo C = Texto("Apelido", "Nome Fantasia", 10);
                 C.Nome = "DBEDApelido";
                 C.Obrigatorio = true;
                 return C;
               }(),
               Texto("CodigoIdentificacao", "Código Identificação", 30, true),
               Lookup("FK_ContaCorrente", "Conta Corrente", "ContasCorrentesBanco"),
               Maiusculo("Endereco", "Endereço", 40), Maiusculo("Bairro", "Bairro", 25, true),
               Maiusculo("Cidade", "Cidade", 25), Mascara("CEP", "Cep", 9, "99999-999", true),
               Lookup("FK_Estados", "U.F", "Estados", false, true), Texto("Telefone", "Telefone", 40),
               SimNao("CartaoCredito", "Cartão Crédito"), Dias("QtdeDiasCredito", "Dias Crédito"),
               SimNao("CartaoDebito", "Cartão Débito"), Dias("QtdeDiasDebito", "Dias Débito"),
               Numero("PercTaxaDebito", "% Taxa Débito", "99,99", true)},
    .Colunas = {{.Campo = "CodAdmCartao", .Titulo = "Código", .Largura = 6},
                {.Campo = "Nome", .Titulo = "Nome", .Largura = 40},
                {.Campo = "Apelido", .Titulo = "Apelido", .Largura = 10}},
    .Detalhes = {{.Nome = "Parcelas",
                  .Caption = "Taxas do Cartão de Crédito",
                  .DataSet = "cdsParcelas",
                  .CampoAninhado = "QParcelasAdmCartaoCredito",
                  .Generator = "G_PARCELASADMCARTAOCREDITO",
                  .CampoChave = "NumeroParcelas",
                  .Campos = {Numero("NumeroParcelas", "Até Parcelas", "999"),
                             Numero("PercTaxaCredito", "% Taxa", "99,99", true)},
                  .Colunas = {{.Campo = "CalcNumeroParcelas", .Titulo = "Parcelas", .Largura = 12},
                              {.Campo = "PercTaxaCredito", .Titulo = "% Taxa", .Largura = 8}},
                  .Calculados = {{.Campo = "CalcNumeroParcelas",
                                  .Tamanho = 30,
                                  .Calcula = [](const TClientDataSet& P) {
                                    // A row whose NumeroParcelas is 6 shows "Até 6" in the grid;
                                    // the key itself stays a number.
                                    return TValor::Texto("Até " + P.FieldByName("NumeroParcelas").AsString());
                                  }}}}},
    .Padroes = {{"CartaoCredito", "S"}, {"CartaoDebito", "S"}},
    .Eventos = {{"cdsAdmCartaoCredito", "CartaoCredito.OnChange", [](TTelaGenerica& T) { Administradora(T).AjustaCartoes(); }},
                {"cdsAdmCartaoCredito", "CartaoDebito.OnChange", [](TTelaGenerica& T) { Administradora(T).AjustaCartoes(); }},
                {"DBEDApelido", "OnEnter", [](TTelaGenerica& T) { Administradora(T).EntraApelido(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadAdmCartaoCredito(Dono); },
};
