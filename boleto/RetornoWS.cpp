/*
 * Overwrites one web service answer with another while accumulating rejections.
 */
#include "boleto/RetornoWS.h"

void TVEZuBoletoRetornoWS::Copia(const TVEZuBoletoRetornoWS& Origem) {
  // Built aside first, since the whole-object assignment below replaces ListaRejeicao.
  TVEZuBoletoListaRejeicao Rejeicoes = ListaRejeicao;
  Rejeicoes.insert(Rejeicoes.end(), Origem.ListaRejeicao.begin(), Origem.ListaRejeicao.end());
  *this = Origem;
  ListaRejeicao = std::move(Rejeicoes);
}
