#pragma once
// The rules the registrations of the entity record share (customers,
// suppliers, carriers), and the supplier and carrier forms' behaviour.
#include <functional>
#include <string>

#include "forms/comum/DefinicaoTela.h"

class TField;
class TKvClientDataSet;
struct TDadosReceitaFederal;

namespace RegrasEntidades {

// A text holds data when something but blanks and mask punctuation is in
// it, a number or key when not 0, a date when set.
bool TemDado(const TField& Campo);
// The trade name follows the name (its first 30 characters) while empty or
// still equal to the name's as it was on entering its edit.
void SegueNome(TKvClientDataSet& D, const std::string& NomeNaEntrada);
// A CPF of wrong check digits, or that another entity of the scope has, is
// refused with its message (the other's code and name after Prefixo); true
// when refused.
bool RecusaCpf(TKvClientDataSet& D, const std::string& Prefixo);
// A CNPJ that another entity of the scope playing the role (its flag column)
// has asks once; Sim accepts it for the record (Aceito), Não refuses it;
// true when refused.
bool RecusaCnpj(TKvClientDataSet& D, const std::string& Papel, std::string& Aceito);
// Saving a default contact of the dataset while another is the default:
// asks; Sim saves it as the only default, Não unmarks it and stops the
// detail's save, keeping it in editing.
void ContatoPadrao(TTelaGenerica& Tela, const std::string& DataSet, const std::string& Detalhe);
// The address the federal CNPJ query answered, written into the appended
// address row E as type Tipo.
void EnderecoDaReceita(TKvClientDataSet& E, int Tipo, const TDadosReceitaFederal& P);
// A changed postal code fills the address row E (street, district,
// municipality, IBGE code, and the state when the street came from the
// postal-code table).
void PreencheEnderecoPeloCep(TKvClientDataSet& E, const std::string& Cep);

// The address chain of an entity that had no address when its editing
// began: each new address of the detail takes the type after the last one
// saved, from the principal type (2 for a company, 1 for a person) up to
// UltimoTipo, where the chain stops (or earlier, where Para says) and the
// focus goes to the detail of the phones.
class TCadeiaEnderecos {
 public:
  using TPara = std::function<bool(TTelaGenerica& Tela, int TipoGravado)>;
  TCadeiaEnderecos(std::string Enderecos, std::string Telefones, int UltimoTipo, TPara Para = {});
  static int TipoPrincipal(TTelaGenerica& Tela);
  // On entering an insert or an alteration.
  void Comeca(TTelaGenerica& Tela);
  // The address detail's AfterInsert, save, insert click, and delete or cancel.
  void Novo(TTelaGenerica& Tela);
  void Gravado(TTelaGenerica& Tela);
  void Inclusao(TTelaGenerica& Tela);
  // An address deleted or cancelled that leaves none starts the chain again.
  void Reinicia(TTelaGenerica& Tela);
  // The principal address the federal CNPJ query answered, added outside the chain.
  void AcrescentaDaReceita(TTelaGenerica& Tela, const TDadosReceitaFederal& P);

 private:
  void FocaTelefones(TTelaGenerica& Tela);
  std::string FEnderecos, FTelefones;
  int FUltimoTipo;
  TPara FPara;
  bool FAtiva = false;
  int FTipoGravado = 0;
  // A continued insert after the chain's end, to be stopped.
  bool FEncerra = false;
};

// The accounting accounts of the current company on the page
// "TabDadosContabeis" (the form's own controls DBLCCalcContaContabil and
// DBLCCalcContaCreditos for the two types), shown from the entity's rows of
// QContaContabil, which Contas holds: a synthetic account is refused; on
// saving, a filled account updates the row of its type or adds one, an
// empty one deletes it.
struct TContaContabil {
  int Tipo;
  const char* Caption;
};
void CriaContasContabeis(TTelaGenerica& Tela, TKvClientDataSet& Contas, TContaContabil Conta,
                         TContaContabil Creditos);

// The supplier and carrier forms (TCadFornecedores, TCadTransportadoras),
// by the form's class.
void InclusaoPelaPesquisa(TTelaGenerica& Tela);
// A new entity: today's registration, the searched document (a masked CPF
// of 14 characters makes a person, any other a company) and names.
void NovaEntidade(TTelaGenerica& Tela);
// Once keyed, the new entity's principal address from the search.
void EnderecoDaPesquisa(TTelaGenerica& Tela);
void LigaBarra(TTelaGenerica& Tela);
// The person kind's groups, the foreign document by country and the type
// lookups by person kind, as the row says.
void TravaPorRegistro(TTelaGenerica& Tela);
void GuardaNome(TTelaGenerica& Tela);
void NomeFantasia(TTelaGenerica& Tela);
void ConfereCpf(TTelaGenerica& Tela);
void ConfereCnpj(TTelaGenerica& Tela);
// On leaving the person kind with another kind: data of the former kind
// asks first (Não brings the kind back); the former kind's data is cleared.
void TrocaPessoa(TTelaGenerica& Tela);
// The address chain, types 1 and 2.
void NovoEndereco(TTelaGenerica& Tela);
void EnderecoGravado(TTelaGenerica& Tela);
void ReiniciaCadeia(TTelaGenerica& Tela);
void InclusaoEndereco(TTelaGenerica& Tela);
void GuardaCep(TTelaGenerica& Tela);
// On leaving an address's postal code: for suppliers in Brazil a partial
// one is refused; an empty one on the secondary address copies the
// principal's; a changed one fills the address from the postal-code table.
void ConfereCep(TTelaGenerica& Tela);
void NovoEnderecoInternet(TTelaGenerica& Tela);
// The e-mail flags of an internet address can be set only on an e-mail (type 1).
void TravaInternet(TTelaGenerica& Tela);
void NovoContato(TTelaGenerica& Tela);
void NovaContaCorrente(TTelaGenerica& Tela);
void ContatoPadraoFornecedor(TTelaGenerica& Tela);
// The supplier's purchase orders, with no date range.
void Pedidos(TTelaGenerica& Tela);
// Before the save: a supplier must be a supplier or an expense entity; a
// company keeps no personal complement, a person no company documents.
void ConfereGravacao(TTelaGenerica& Tela);

}  // namespace RegrasEntidades
