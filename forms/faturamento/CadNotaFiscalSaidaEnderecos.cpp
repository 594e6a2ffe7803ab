// The outgoing invoice's billing, delivery and service addresses: copied
// from the customer's registered ones, chosen again through his address
// list, completed from the postal-code table and checked field by field.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/PainelEnderecoNota.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

// A panel: its one-row detail, the suffix of its controls, the kind of a
// new row and the letter of the entity's address list.
struct TPainelEndereco {
  // Name under which the form's Linha() finds this panel's dataset.
  const char* Linha;
  // Joined to a control prefix to find the control on the form: "DbECCep" and "Entrega" give
  // "DbECCepEntrega".
  const char* Sufixo;
  // Written to FK_TIPOENDERECO when a row is inserted; the value 2 also marks the billing panel in
  // LigaEnderecos.
  int Tipo;
  // Goes to the address list as its second value, right after the entity's key.
  const char* Letra;
};
constexpr TPainelEndereco PaineisEndereco[] = {{"EnderecoFaturamento", "Faturamento", 2, "F"},
                                               {"EnderecoEntrega", "Entrega", 4, "E"},
                                               {"EnderecoServico", "Servico", 6, "S"}};

constexpr const char* MensagemBairroCurto = "O bairro deve ter no mínimo 2 caracteres";

// The trimmed text is measured, so an empty district, or one made of blanks, counts as short too.
bool BairroCurto(const TClientDataSet& Endereco) {
  return Utf8::Tamanho(Utf8::Apara(Endereco.FieldByName("BAIRRO").AsString())) < 2;
}

// Gives nullptr for a control that is missing or of another class, so the caller has to test the
// result.
TKovraProp* KovraEndereco(TComponent* Controle) {
  if (auto* E = dynamic_cast<TKvDbEditChar*>(Controle)) return E->Kovra();
  if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) return L->Kovra();
  return nullptr;
}

// The control's check: its value written into its field first.
void ValidaEndereco(TComponent* Controle, std::function<bool()> Confere) {
  const auto Valida = [Controle, Confere = std::move(Confere)](TComponent*, bool& Valido) {
    // Confere reads the dataset and not the control, so without this write it would judge the
    // value from before the user's typing.
    if (auto* E = dynamic_cast<TKvDbEditChar*>(Controle)) E->AtualizaRegistro();
    else if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) L->AtualizaRegistro();
    // The result replaces whatever Valido held on entry, be it true or false.
    Valido = Confere();
  };
  // A missing control matches neither cast and simply gets no check.
  if (auto* E = dynamic_cast<TKvDbEditChar*>(Controle)) E->SetOnValida(Valida);
  else if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) L->SetOnValida(Valida);
}

}  // namespace

// Empties the three address details of the current invoice. A closed detail is skipped, since it
// has no rows to remove.
void TCadNotaFiscalSaida::LimpaEnderecosNota() {
  for (TKvClientDataSet* D : {&cdsEnderecoFaturamento(), &cdsEnderecoEntrega(), &cdsEnderecoServico()}) {
    if (!D->Active()) continue;
    // A row still being inserted is dropped first, so that the loop below meets only rows that are
    // already in the set.
    if (D->State() == TDataSetState::dsInsert) D->Cancel();
    while (!D->IsEmpty()) D->Delete();
  }
}

// Writes the entity address on which E stands into the one row of a panel. The row is left in
// edit, not posted, so a second address for the same panel finds it open and overwrites it.
void CopiaEnderecoEntidadeNota(const TClientDataSet& E, TKvClientDataSet& Endereco, int PkNota, int Tipo) {
  if (!Endereco.EmEdicao()) {
    if (Endereco.IsEmpty()) Endereco.Append();
    else Endereco.Edit();
  }
  // Both keys are written here even though AfterInsert sets them: an existing row never passed
  // through that event now, and a delivery row may need kind 5 where the event gives 4.
  Endereco.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(PkNota);
  Endereco.FieldByName("FK_TIPOENDERECO").SetAsInteger(Tipo);
  for (const char* Campo : {"ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CIDADE", "CEP"})
    Endereco.FieldByName(Campo).SetAsString(E.FieldByName(Campo).AsString());
  // The state has another field name in the entity's addresses, which is why it stays out of the
  // loop above.
  Endereco.FieldByName("UF").SetAsString(E.FieldByName("SIGLAESTADOS").AsString());
  Endereco.FieldByName("CODIGOMUNICIPIO").SetValue(E.FieldByName("CODIGOMUNICIPIO").Value());
  // The delivery CNPJ belongs to kind 4 alone; kind 5 shares the panel but leaves this field as it
  // stands.
  if (Tipo == 4) Endereco.FieldByName("CNPJENTREGA").SetAsString(E.FieldByName("CNPJ").AsString());
}

void SelecionaEnderecoEntidadeNota(TComponent* Dono, TKvClientDataSet& N, TKvClientDataSet& E, int Tipo,
                                   const std::string& Letra) {
  // The values travel by position: 0 the entity, 1 the letter, 2 to 8 the seven address texts, 9
  // the municipality code and 10 the CNPJ. The types matter as well, because std::get throws when
  // a slot holds another type.
  std::vector<TValorRotina> V{N.FieldByName("FK_ENTIDADES").AsInteger(), Letra};
  for (int I = 0; I < 7; ++I) V.emplace_back(std::string());
  V.emplace_back(0);
  V.emplace_back(std::string());
  // The list opens whether or not the invoice is in edit; a choice made outside edit is dropped
  // here, as is a result of 0.
  if (AbreRotinaNomeadaValores("AbreManEnderecosEntidade", Dono, V) == 0 || !N.EmEdicao()) return;
  if (!E.EmEdicao()) {
    if (E.IsEmpty()) E.Append();
    else E.Edit();
  }
  E.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(N.Pk());
  E.FieldByName("FK_TIPOENDERECO").SetAsInteger(Tipo);
  // The order must follow slots 2 to 8: ENDERECO is read from V[2], UF from V[7] and CEP from
  // V[8].
  const char* const Campos[] = {"ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "CEP"};
  for (size_t I = 0; I < std::size(Campos); ++I) E.FieldByName(Campos[I]).SetAsString(std::get<std::string>(V[2 + I]));
  // A code of 0 means that none came back, and the field keeps its earlier value.
  if (const int Municipio = std::get<int>(V[9]); Municipio != 0) E.FieldByName("CODIGOMUNICIPIO").SetAsInteger(Municipio);
  if (Tipo == 4) E.FieldByName("CNPJENTREGA").SetAsString(std::get<std::string>(V[10]));
}

void TCadNotaFiscalSaida::CopiaEnderecoEntidade(TKvClientDataSet& Endereco, int Tipo) {
  CopiaEnderecoEntidadeNota(cdsLeEnderecosEntidade, Endereco, DataSet().Pk(), Tipo);
}

// Reads the customer's registered addresses and spreads them over the three panels. FK_ENTIDADES
// must already be set on the invoice, as it is the query's parameter.
void TCadNotaFiscalSaida::CarregaEnderecosEntidade() {
  TKvClientDataSet& E = cdsLeEnderecosEntidade;
  E.Close();
  E.FetchParams();
  E.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(DataSet().FieldByName("FK_ENTIDADES").AsInteger());
  E.Open();
  // Cleared after the query has opened, so an exception while opening leaves the invoice's
  // addresses untouched.
  LimpaEnderecosNota();
  for (E.First(); !E.Eof(); E.Next()) {
    const int Tipo = E.FieldByName("FK_TIPOENDERECOS").AsInteger();
    // Kinds 1 and 2 both become billing, stored as 2; 4 and 5 share delivery and keep their kind;
    // the rest go to service with theirs. The last row read for a panel wins: after a 1 followed
    // by a 2, billing holds the second address.
    if (Tipo == 1 || Tipo == 2) CopiaEnderecoEntidade(cdsEnderecoFaturamento(), 2);
    else if (Tipo == 4 || Tipo == 5) CopiaEnderecoEntidade(cdsEnderecoEntrega(), Tipo);
    else CopiaEnderecoEntidade(cdsEnderecoServico(), Tipo);
  }
}

void TCadNotaFiscalSaida::RemoveEnderecoVazio(TKvClientDataSet& Endereco) {
  // A row being inserted may not count in IsEmpty yet, hence the separate test of the state.
  if (!Endereco.Active() || (Endereco.IsEmpty() && Endereco.State() != TDataSetState::dsInsert)) return;
  // The street alone decides: a row with a postal code but no street is removed as well.
  if (!Utf8::Apara(Endereco.FieldByName("ENDERECO").AsString()).empty()) return;
  if (Endereco.State() == TDataSetState::dsInsert) Endereco.Cancel();
  else Endereco.Delete();
}

void TCadNotaFiscalSaida::ObrigaEnderecoFaturamento(bool Obriga) {
  for (const char* Nome : {"DbECCepFaturamento", "DbECMunicipioFaturamento", "DBLCBCodigoMunicipioFaturamento",
                           "DbLCBUFFaturamento"})
    if (TKovraProp* K = KovraEndereco(FindComponent(Nome))) K->SetObrigatorio(Obriga);
}

// Ties the panels' controls to their datasets. The controls are found by name, so they must exist
// before this runs; the panel parts whose control is missing are skipped.
void TCadNotaFiscalSaida::LigaEnderecos() {
  for (const TPainelEndereco& P : PaineisEndereco) {
    const std::string Sufixo = P.Sufixo;
    const std::string NomeLinha = P.Linha;
    const int Tipo = P.Tipo;
    // The dataset is looked up again at each use, and the name is captured by copy because the
    // handlers outlive this loop.
    const auto Endereco = [this, NomeLinha]() -> TKvClientDataSet& { return Linha(NomeLinha)->DataSet; };
    auto& D = Endereco();
    D.AfterInsert = [this, Tipo](TClientDataSet& Linha) {
      Linha.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(DataSet().Pk());
      Linha.FieldByName("FK_TIPOENDERECO").SetAsInteger(Tipo);
    };
    if (auto* Botao = dynamic_cast<TControl*>(FindComponent("BtnSelEnd" + Sufixo)))
      EncadeiaEvento(Botao->OnClick, [this, Endereco, Tipo, Letra = std::string(P.Letra)] {
        SelecionaEnderecoEntidadeNota(this, DataSet(), Endereco(), Tipo, Letra);
      });
    if (auto* Cep = dynamic_cast<TWinControl*>(FindComponent("DbECCep" + Sufixo))) {
      // Shared by the entry and exit handlers, which both live on after this pass of the loop.
      auto NaEntrada = std::make_shared<std::string>();
      EncadeiaEvento(Cep->OnEnter, [Endereco, NaEntrada] {
        TKvClientDataSet& E = Endereco();
        *NaEntrada = E.Active() && !E.IsEmpty() ? E.FieldByName("CEP").AsString() : std::string();
      });
      EncadeiaEvento(Cep->OnExit, [this, Endereco, NaEntrada, Cep, Sufixo] {
        TKvClientDataSet& E = Endereco();
        if (!DataSet().EmEdicao() || !E.EmEdicao()) return;
        const std::string Atual = E.FieldByName("CEP").AsString();
        // The table is consulted only for a changed code, so passing through the field does not
        // overwrite a street or district corrected by hand.
        if (Atual == *NaEntrada) return;
        *NaEntrada = Atual;
        auto* Texto = dynamic_cast<TCustomEdit*>(Cep);
        PreencheEnderecoCep(Texto ? Texto->Text() : Atual, E, "Endereco", "Bairro", "Cidade", "CodigoMunicipio",
                            FindComponent("DbLCBUF" + Sufixo));
      });
    }
    // The district: short is refused always in billing, elsewhere under a street.
    const bool Faturamento = Tipo == 2;
    // A district "A" is refused in billing even without a street. In delivery or service it is
    // refused under a street, while a panel with no street accepts it, so that an unused address
    // does not hold the user back.
    const auto BairroAceito = [Endereco, Faturamento] {
      TKvClientDataSet& E = Endereco();
      const bool ComRua = !Utf8::Apara(E.FieldByName("ENDERECO").AsString()).empty();
      if (!(Faturamento || ComRua) || !BairroCurto(E)) return true;
      Mensagem(MensagemBairroCurto, 1);
      return false;
    };
    // Billing gets the district check alone; the field-by-field checks below are for the other two
    // panels.
    if (Faturamento) {
      ValidaEndereco(FindComponent("DbECBairroFaturamento"), BairroAceito);
      continue;
    }
    const std::pair<const char*, const char*> Campos[] = {
        {"DbECCep", "CEP"},       {"DbECEndereco", "Endereco"},  {"DbECNumero", "Numero"},
        {"DbECBairro", "Bairro"}, {"DbECMunicipio", "Cidade"},   {"DBLCBCodigoMunicipio", "CodigoMunicipio"},
        {"DbLCBUF", "UF"},        {"DBECCnpj", "CNPJEntrega"}};
    for (const auto& [Prefixo, Campo] : Campos) {
      const bool EhBairro = std::string_view(Campo) == "Bairro";
      ValidaEndereco(FindComponent(Prefixo + Sufixo), [Endereco, Campo = std::string(Campo), EhBairro, BairroAceito] {
        // The field's own check comes first, and the district's length is looked at only if that
        // one passes.
        return ValidaCampoEnderecoEntrega(Endereco(), Campo) && (!EhBairro || BairroAceito());
      });
    }
  }
  // A change of the billing state reloads the product data of the items, through a routine that
  // may not be registered.
  if (auto* UF = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBUFFaturamento"))) {
    auto NaEntrada = std::make_shared<std::string>();
    EncadeiaEvento(UF->OnEnter, [UF, NaEntrada] { *NaEntrada = UF->Edit()->Text(); });
    EncadeiaEvento(UF->OnExit, [this, UF, NaEntrada] {
      // Compared with the text seen on entry, so leaving the field unchanged costs no reload.
      if (!DataSet().EmEdicao() || UF->Edit()->Text() == *NaEntrada) return;
      *NaEntrada = UF->Edit()->Text();
      if (const auto& Recarrega = RotinasNotaSaida().RecarregaDadosProdutosItens) Recarrega(*this);
    });
  }
  // Each time the customer is shown: the billing place required for one of the home country.
  if (auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCliente")))
    EncadeiaEvento(Cliente->OnAfterDisplayEdits, [this] {
      if (DataSet().Active()) ObrigaEnderecoFaturamento(LocalCliente().Pais == 1);
    });
}

namespace EnderecosNotaSaida {

void CarregaEnderecosEntidade(TCadNotaFiscalSaida& Tela) { Tela.CarregaEnderecosEntidade(); }

// Covers delivery and service; a billing row without a street is left in place.
void RemoveEnderecoVazio(TCadNotaFiscalSaida& Tela) {
  Tela.RemoveEnderecoVazio(Tela.cdsEnderecoEntrega());
  Tela.RemoveEnderecoVazio(Tela.cdsEnderecoServico());
}

}  // namespace EnderecosNotaSaida
