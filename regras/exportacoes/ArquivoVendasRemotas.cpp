#include "regras/exportacoes/ArquivoVendasRemotas.h"

#include "regras/exportacoes/CamposFixos.h"

namespace {

std::string TextoRemoto(const std::string& Texto, int Largura) { return TextoFixo(QuebrasComoBranco(Texto), Largura); }

}  // namespace

std::string PrecoVendaRemota(const TDecimal& Preco, int CasasDecimais) {
  constexpr size_t Largura = 16;
  const std::string Texto = Preco.ComEscala(CasasDecimais).ComEscala(6).ParaTexto();
  if (Texto.size() > Largura) return std::string(Largura, '#');
  return std::string(Largura - Texto.size(), '0') + Texto;
}

std::string LinhaProdutoVendaRemota(const TProdutoVendaRemota& Produto, int CasasDecimais) {
  return InteiroOuCerquilhas(Produto.Pk, 10) + TextoRemoto(Produto.CodigoProduto, 20) +
         TextoRemoto(Produto.Descricao, 240) + TextoRemoto(Produto.Ativo, 1) + TextoRemoto(Produto.CodigoUnidade, 3) +
         PrecoVendaRemota(Produto.Preco, CasasDecimais);
}

std::string LinhaCondicaoVendaRemota(const TCondicaoVendaRemota& Condicao) {
  return InteiroOuCerquilhas(Condicao.Pk, 10) + InteiroOuCerquilhas(Condicao.Codigo, 10) +
         TextoRemoto(Condicao.Descricao, 50);
}

std::string LinhaClienteVendaRemota(const TClienteVendaRemota& C) {
  return InteiroOuCerquilhas(C.Codigo, 10) + TextoRemoto(C.Nome, 60) + TextoRemoto(C.NomeReduzido, 30) +
         TextoRemoto(C.PessoaJuridica, 1) + TextoRemoto(C.CNPJ, 18) + TextoRemoto(C.InscricaoEstadual, 20) +
         TextoRemoto(C.CPF, 14) + TextoRemoto(C.Endereco, 40) + TextoRemoto(C.Numero, 6) +
         TextoRemoto(C.Complemento, 20) + TextoRemoto(C.Bairro, 20) + TextoRemoto(C.Cidade, 20) +
         TextoRemoto(C.Cep, 9) + TextoRemoto(C.SiglaEstado, 2) + TextoRemoto(C.Telefone1, 15) +
         TextoRemoto(C.Telefone2, 15) + TextoRemoto(C.Email, 60);
}
