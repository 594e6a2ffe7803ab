/*
 * Decides whether a session's user may do the inserts, changes and deletes a request asks for,
 * answering a refusal message or nothing. For a delta, OperacoesDoDelta reduces the rows to three
 * flags and a right is asked for each flag set; for a read or run, the single kind the provider
 * declares is asked. Both ways find the access entry by the module's class, let ConfereOperacoes
 * settle who is exempt, then look for a consent or a right form by form.
 */
#include "server/core/DireitosOperacao.h"

#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Delta.h"
#include "platform/data/Recusas.h"
#include "server/core/AcessoModulos.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/DireitosUsuario.h"
#include "server/core/RDMKovraEmpresarial.h"

namespace {

bool Alterada(TUpdateStatus Status) { return Status != TUpdateStatus::usUnmodified; }

// A detail row's changes below a top row of that status.
void OperacoesDosDetalhes(const TLinhaDelta& Linha, TUpdateStatus DoTopo, TOperacoesDelta& R) {
  for (const std::vector<TLinhaDelta>& Filhas : Linha.Aninhados)
    for (const TLinhaDelta& Filha : Filhas) {
      const bool DaMesmaOperacao =
          (DoTopo == TUpdateStatus::usInserted || DoTopo == TUpdateStatus::usDeleted) && Filha.Status == DoTopo;
      if (Alterada(Filha.Status) && !DaMesmaOperacao) R.Altera = true;
      // The top row's status goes down unchanged, so a row at any depth is measured against the
      // top, not its parent: under an inserted top, a modified child asks for the change right,
      // while an inserted grandchild below it adds nothing.
      OperacoesDosDetalhes(Filha, DoTopo, R);
    }
}

// The access entry of the module's class, through its property; nullptr when none.
const TAcessoModulo* AcessoDaClasse(std::string_view Classe) {
  // Properties of the class are passed over until one has an access entry.
  for (const TPropriedadeModulo& P : PropriedadesModulos())
    if (Utf8::IguaisSemCaixa(P.Classe, Classe))
      if (const TAcessoModulo* Acesso = ProcuraAcessoModulo(P.Propriedade)) return Acesso;
  return nullptr;
}

}  // namespace

TOperacoesDelta OperacoesDoDelta(const TDelta& Delta) {
  TOperacoesDelta R;
  for (const TLinhaDelta& L : Delta.Linhas) {
    switch (L.Status) {
      case TUpdateStatus::usInserted: R.Inclui = true; break;
      case TUpdateStatus::usDeleted: R.Exclui = true; break;
      case TUpdateStatus::usModified: R.Altera = true; break;
      case TUpdateStatus::usUnmodified: break;
    }
    OperacoesDosDetalhes(L, L.Status, R);
  }
  return R;
}

namespace {

// Whether the module's operations are checked for the provider's role.
bool ConfereOperacoes(const TAcessoModulo* Acesso, TPapelProvedor Papel, TDireitosUsuario& Direitos) {
  const bool Confere = Papel == TPapelProvedor::Comum || Papel == TPapelProvedor::SegredosEmClaro;
  // A class without an entry is still checked. Supervisor comes last because it may query the
  // database.
  return Confere && !(Acesso && Acesso->TodosUsuarios) && !Direitos.Supervisor();
}

// The right of the kind, or a consent to it, on one of the forms.
template <class TForms>
bool PermiteNosForms(const TForms& Forms, int Tipo, TDireitosUsuario& Direitos, const TConsentimentos& Consentimentos) {
  for (const auto& Form : Forms) {
    const auto Dado = Consentimentos.find(Utf8::Maiusculas(Form));
    // The consent is looked up first, which spares the database reads behind Operacao when it
    // covers the kind.
    if ((Dado != Consentimentos.end() && Dado->second.count(Tipo)) || Direitos.Operacao(Form, Tipo)) return true;
  }
  return false;
}

// The right of the kind, or a consent to it, on a form of the module.
bool PermiteOperacao(const TAcessoModulo* Acesso, int Tipo, TDireitosUsuario& Direitos,
                     const TConsentimentos& Consentimentos) {
  // Without an access entry there is no form to hold the right, so whoever is checked is refused.
  return Acesso && PermiteNosForms(Acesso->Forms, Tipo, Direitos, Consentimentos);
}

}  // namespace

std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const DefinicaoProvedor& Provedor,
                                            TDireitosUsuario& Direitos, const TConsentimentos& Consentimentos) {
  const TAcessoModulo* Acesso = AcessoDaClasse(Modulo.Classe);
  // A provider that names its forms is checked also in a module every user opens.
  const TAcessoModulo* Conferido = Provedor.FormsDaOperacao.empty() ? Acesso : nullptr;
  // Passing no entry switches off only the exemption of modules open to all users; the exempt
  // roles and supervisors stay exempt.
  if (!Provedor.Operacao || !ConfereOperacoes(Conferido, Provedor.Papel, Direitos)) return std::nullopt;
  const bool Permite = Provedor.FormsDaOperacao.empty()
                           ? PermiteOperacao(Acesso, *Provedor.Operacao, Direitos, Consentimentos)
                           : PermiteNosForms(Provedor.FormsDaOperacao, *Provedor.Operacao, Direitos, Consentimentos);
  if (Permite) return std::nullopt;
  return std::string(MensagemSemDireito);
}

std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const DefinicaoProvedor* Provedor,
                                            const TDelta& Delta, TDireitosUsuario& Direitos,
                                            const TConsentimentos& Consentimentos) {
  const TAcessoModulo* Acesso = AcessoDaClasse(Modulo.Classe);
  // A delta that comes without a provider is held to the common role's checks.
  if (!ConfereOperacoes(Acesso, Provedor ? Provedor->Papel : TPapelProvedor::Comum, Direitos)) return std::nullopt;
  const auto Permite = [&](int Tipo) { return PermiteOperacao(Acesso, Tipo, Direitos, Consentimentos); };
  const TOperacoesDelta Operacoes = OperacoesDoDelta(Delta);
  // Each kind may be met by a different form: insert from one and change from another pass
  // together. A delta with no changed row asks for nothing and passes.
  if ((Operacoes.Inclui && !Permite(TipoDireito::Inclui)) || (Operacoes.Altera && !Permite(TipoDireito::Altera)) ||
      (Operacoes.Exclui && !Permite(TipoDireito::Exclui)))
    return std::string(MensagemSemDireito);
  return std::nullopt;
}
