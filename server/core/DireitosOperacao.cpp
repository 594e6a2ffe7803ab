#include "server/core/DireitosOperacao.h"

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/net/Recusas.h"
#include "server/core/AcessoModulos.h"
#include "server/core/DefinicaoModulo.h"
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

const TAcessoModulo* AcessoDaClasse(std::string_view Classe) {
  for (const TPropriedadeModulo& P : PropriedadesModulos())
    if (Utf8::IguaisSemCaixa(P.Classe, Classe))
      if (const TAcessoModulo* Acesso = ProcuraAcessoModulo(P.Propriedade)) return Acesso;
  return nullptr;
}

bool ConfereOperacoes(const DefinicaoModulo& Modulo, const DefinicaoProvedor* Provedor) {
  const TAcessoModulo* Acesso = AcessoDaClasse(Modulo.Classe);
  if (Acesso && Acesso->TodosUsuarios) return false;
  const TPapelProvedor Papel = Provedor ? Provedor->Papel : TPapelProvedor::Comum;
  return Papel == TPapelProvedor::Comum || Papel == TPapelProvedor::SegredosEmClaro;
}

std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const TDelta& Delta,
                                            const TDireitoOperacao& Direito) {
  const TOperacoesDelta Operacoes = OperacoesDoDelta(Delta);
  const TAcessoModulo* Acesso = AcessoDaClasse(Modulo.Classe);
  auto Permite = [&](int Tipo) {
    if (!Acesso) return false;
    for (const char* Form : Acesso->Forms)
      if (Direito(Form, Tipo)) return true;
    return false;
  };
  if ((Operacoes.Inclui && !Permite(TipoDireito::Inclui)) || (Operacoes.Altera && !Permite(TipoDireito::Altera)) ||
      (Operacoes.Exclui && !Permite(TipoDireito::Exclui)))
    return std::string(MensagemSemDireito);
  return std::nullopt;
}
