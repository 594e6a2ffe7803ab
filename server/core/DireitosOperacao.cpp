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
      OperacoesDosDetalhes(Filha, DoTopo, R);
    }
}

// The access entry of the module's class, through its property; nullptr when none.
const TAcessoModulo* AcessoDaClasse(std::string_view Classe) {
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

std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const DefinicaoProvedor* Provedor,
                                            const std::string& Delta, TDireitosUsuario& Direitos,
                                            const TConsentimentos& Consentimentos) {
  const TAcessoModulo* Acesso = AcessoDaClasse(Modulo.Classe);
  const TPapelProvedor Papel = Provedor ? Provedor->Papel : TPapelProvedor::Comum;
  const bool Confere = Papel == TPapelProvedor::Comum || Papel == TPapelProvedor::SegredosEmClaro;
  if (!Confere || (Acesso && Acesso->TodosUsuarios) || Direitos.Supervisor()) return std::nullopt;
  auto Permite = [&](int Tipo) {
    if (!Acesso) return false;
    for (const char* Form : Acesso->Forms) {
      const auto Dado = Consentimentos.find(Utf8::Maiusculas(Form));
      if ((Dado != Consentimentos.end() && Dado->second.count(Tipo)) || Direitos.Operacao(Form, Tipo)) return true;
    }
    return false;
  };
  const TOperacoesDelta Operacoes = OperacoesDoDelta(DecodificaDelta(Delta));
  if ((Operacoes.Inclui && !Permite(TipoDireito::Inclui)) || (Operacoes.Altera && !Permite(TipoDireito::Altera)) ||
      (Operacoes.Exclui && !Permite(TipoDireito::Exclui)))
    return std::string(MensagemSemDireito);
  return std::nullopt;
}
