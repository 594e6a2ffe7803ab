#include "regras/vendas/Orcamento.h"

namespace RegrasOrcamento {

bool PermiteAlterar(int Situacao) { return Situacao != 3 && Situacao != 4 && Situacao != 5; }

bool PermiteExcluir(int Situacao) { return Situacao != 4 && Situacao != 5; }

std::string MensagemNaoAltera(const std::string& DescricaoSituacao) {
  return "Orçamento não pode ser alterado, pois sua situação é: \r\n" + DescricaoSituacao;
}

std::string MensagemNaoExclui(const std::string& DescricaoSituacao) {
  return "Orçamento não pode ser excluído, pois sua situação é: \r\n" + DescricaoSituacao;
}

std::string MensagemClienteBloqueado(const std::string& DescricaoBloqueio, const std::string& TextoBloqueio) {
  std::string Texto = "Cliente Bloqueado.\rMotivo: " + DescricaoBloqueio;
  if (!TextoBloqueio.empty()) Texto += "\r" + TextoBloqueio;
  return Texto;
}

bool RecusaClienteInativo(int Situacao, bool ReativaAutomaticamente) { return Situacao == 2 && !ReativaAutomaticamente; }

TTelaOrcamento TelaOrcamento(const std::string& TipoTelaOrcamento, bool BotaoPrincipal) {
  if (TipoTelaOrcamento == "N") return TTelaOrcamento::Completa;
  if (TipoTelaOrcamento == "R") return TTelaOrcamento::Reduzida;
  return BotaoPrincipal ? TTelaOrcamento::Completa : TTelaOrcamento::Reduzida;
}

}  // namespace RegrasOrcamento
