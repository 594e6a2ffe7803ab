/*
 * Reads a fixed-width file of counted stock and works out the movement of each count.
 * LinhasDosBytes yields UTF-8 lines, and LeLinhas passes each through ErroDaLinha, collecting
 * either a valid row or an error text, so a bad line does not stop the others. Products and units
 * are looked up through what the caller supplies.
 */
#include "regras/estoque/ImportacaoLoteEstoque.h"

#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoArquivo.h"

namespace ImportacaoEstoque {

std::vector<std::string> LinhasDosBytes(std::string_view Bytes) {
  // Left in place, the mark would count as a character of the first line and shift its columns.
  if (Bytes.starts_with("\xEF\xBB\xBF")) Bytes.remove_prefix(3);
  if (Utf8::Valido(Bytes)) return LinhasDoTexto(Bytes);
  return LinhasDoTexto(Windows1252ParaUtf8(Bytes));
}

std::optional<TDecimal> NumeroDoCampo(std::string_view Campo) {
  std::string Texto = Utf8::Apara(Campo);
  if (Texto.empty()) return std::nullopt;
  // "1.234,50" becomes 1234.50, whereas "1.234" has no comma and keeps its dot as the decimal
  // point.
  if (Texto.find(',') != std::string::npos) {
    std::string Ponto;
    for (char C : Texto) {
      if (C == '.') continue;
      Ponto += C == ',' ? '.' : C;
    }
    Texto = Ponto;
  }
  try {
    return TDecimal::DeTexto(Texto);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

namespace {

// Coluna counts from 1, while the copy takes an offset from 0.
std::string Campo(const std::string& Linha, size_t Coluna, size_t Largura) {
  return Utf8::Copia(Linha, Coluna - 1, Largura);
}

std::optional<std::string> ErroDaLinha(const std::string& Linha, const TBuscaProduto& BuscaProduto,
                                       const TUnidades& Unidades, TLinhaValida& Valida) {
  // The exact length comes first so that every field below lies inside the line; the last one
  // covers columns 61 to 66.
  if (Utf8::Tamanho(Linha) != TamanhoLinha) return "Tamanho de linha inválido.";
  const std::string Tipo = Campo(Linha, 21, 1);
  if (Tipo != "C" && Tipo != "B" && Tipo != "R") return "Tipo do Codigo do Produto inválido.";
  const auto Produto = BuscaProduto(Tipo[0], Utf8::Apara(Campo(Linha, 1, 20)));
  if (!Produto) return "Produto inválido.";
  const auto Unidade = Unidades.find(Utf8::Apara(Campo(Linha, 22, 3)));
  if (Unidade == Unidades.end()) return "Unidade de Medida inválida.";
  const auto Quantidade = NumeroDoCampo(Campo(Linha, 25, 12));
  if (!Quantidade || *Quantidade <= TDecimal()) return "Quantidade inválida.";
  const auto Valor = NumeroDoCampo(Campo(Linha, 37, 12));
  if (!Valor || *Valor <= TDecimal()) return "Valor Unitário inválido";
  Valida.FK_GradeProdutos = *Produto;
  Valida.FK_UnidadeMedida = Unidade->second;
  Valida.Quantidade = *Quantidade;
  Valida.ValorUnitario = *Valor;
  // These three never refuse a line; an unreadable one is simply left without a value.
  Valida.AliquotaIcms = NumeroDoCampo(Campo(Linha, 49, 6));
  Valida.AliquotaIpi = NumeroDoCampo(Campo(Linha, 55, 6));
  Valida.EncargoFinanceiro = NumeroDoCampo(Campo(Linha, 61, 6));
  return std::nullopt;
}

}  // namespace

TResultadoLeitura LeLinhas(const std::vector<std::string>& Linhas, const TBuscaProduto& BuscaProduto,
                           const TUnidades& Unidades) {
  TResultadoLeitura Resultado;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    TLinhaValida Valida;
    Valida.Numero = static_cast<int>(I + 1);
    if (auto Erro = ErroDaLinha(Linhas[I], BuscaProduto, Unidades, Valida))
      Resultado.Erros.push_back("Linha número " + std::to_string(Valida.Numero) + ". " + *Erro);
    else
      Resultado.Linhas.push_back(std::move(Valida));
  }
  return Resultado;
}

std::optional<TMovimentoContagem> MovimentoDaContagem(const TDecimal& Saldo, const TDecimal& Contado) {
  if (Contado == Saldo) return std::nullopt;
  // The quantity is positive in both directions, even from a negative balance: -2 counted as 3 is
  // an entry of 5.
  if (Contado > Saldo) return TMovimentoContagem{true, Contado - Saldo};
  return TMovimentoContagem{false, Saldo - Contado};
}

}  // namespace ImportacaoEstoque
