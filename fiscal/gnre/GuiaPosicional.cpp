/*
 * Cuts the fixed-width lines of a lot result into the fields of header, guide and rejection
 * structures. The three readers wrap the line in a helper that addresses it by character position
 * from 1 and offers raw, trimmed, integer and money reads. They fill the caller's structure in
 * place, so when a numeric field raises, the fields before it are already set.
 */
#include "fiscal/gnre/GuiaPosicional.h"

#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

// Holds the line as UTF-32 so that a position is a character: "ã" takes two bytes in UTF-8 but one
// position here.
class TLinha {
public:
  explicit TLinha(std::string_view Texto) : FTexto(Utf8::ParaUtf32(Texto)) {}

  std::string Bruto(size_t Inicio, size_t Tamanho) const {
    // Inicio must be at least 1. A field past the end is empty, and one cut off by the end comes
    // back shorter.
    if (Inicio > FTexto.size()) return {};
    return Utf8::DeUtf32(std::u32string_view(FTexto).substr(Inicio - 1, Tamanho));
  }
  std::string Texto(size_t Inicio, size_t Tamanho) const {
    return Utf8::Apara(Bruto(Inicio, Tamanho));
  }
  int64_t Inteiro64(size_t Inicio, size_t Tamanho) const {
    const std::string Campo = Texto(Inicio, Tamanho);
    // Stricter than a plain conversion: a blank field, a sign or an inner space raises, so a
    // shifted line shows up at its first numeric field.
    bool Digitos = !Campo.empty();
    for (const char C : Campo) Digitos = Digitos && C >= '0' && C <= '9';
    if (!Digitos) throw EConvertError("'" + Campo + "' não é um valor inteiro válido");
    return LeInteiro64(Campo);
  }
  int Inteiro(size_t Inicio, size_t Tamanho) const {
    return static_cast<int>(Inteiro64(Inicio, Tamanho));
  }
  Currency Dinheiro(size_t Inicio) const {
    // The digits are cents: "000000000012345" is 123.45. Escala / 100 is the number of Currency
    // units in one cent.
    return Currency::DeUnidades(Inteiro64(Inicio, 15) * (Currency::Escala / 100));
  }

private:
  std::u32string FTexto;
};

}  // namespace

std::string TrechoPosicional(std::string_view Linha, size_t Inicio, size_t Tamanho) {
  return TLinha(Linha).Bruto(Inicio, Tamanho);
}

void LeCabecalhoPosicional(std::string_view Texto, TInfoCabec& Cabecalho) {
  const TLinha Linha(Texto);
  // Position 1 holds the line type and is not read here.
  Cabecalho.TipoIdCabecalho = Linha.Inteiro(2, 1);
  Cabecalho.IdCabecalho = Linha.Texto(3, 14);
  Cabecalho.NumeroCabecalho = Linha.Texto(17, 10);
  Cabecalho.SituacaoCabecalho = Linha.Inteiro(27, 1);
}

// The fields adjoin, each starting where the last one ends: 16 + 16 = 32, 32 + 60 = 92, up to
// position 1224. Changing a width shifts all that follow. tipoGnre and ValorTotal are not in the
// line and stay untouched.
void LeGuiaPosicional(std::string_view Texto, TDadosGuia& G) {
  const TLinha Linha(Texto);
  G.Identificador = Linha.Inteiro(1, 1);
  G.SequencialGuia = Linha.Inteiro(2, 4);
  G.SituacaoGuia = Linha.Texto(6, 1);
  G.UFFavorecida = Linha.Texto(7, 2);
  G.CodReceita = Linha.Inteiro(9, 6);
  G.TipoDocEmitente = Linha.Inteiro(15, 1);
  G.DocEmitente = Linha.Texto(16, 16);
  G.RazaoSocialEmitente = Linha.Texto(32, 60);
  G.EnderecoEmitente = Linha.Texto(92, 60);
  G.MunicipioEmitente = Linha.Texto(152, 50);
  G.UFEmitente = Linha.Texto(202, 2);
  G.CEPEmitente = Linha.Texto(204, 8);
  G.TelefoneEmitente = Linha.Texto(212, 11);
  G.TipoDocDestinatario = Linha.Inteiro(223, 1);
  G.DocDestinatario = Linha.Texto(224, 16);
  G.MunicipioDestinatario = Linha.Texto(240, 50);
  G.Produto = Linha.Texto(290, 255);
  // Read raw, so padding blanks remain, as in the other Bruto fields.
  G.NumDocOrigem = Linha.Bruto(545, 18);
  G.Convenio = Linha.Texto(563, 30);
  G.InfoComplementares = Linha.Texto(593, 300);
  G.DataVencimento = Linha.Texto(893, 8);
  G.DataLimitePagamento = Linha.Texto(901, 8);
  G.PeriodoReferencia = Linha.Texto(909, 1);
  G.MesAnoReferencia = Linha.Texto(910, 6);
  G.Parcela = Linha.Inteiro(916, 3);
  G.ValorPrincipal = Linha.Dinheiro(919);
  G.AtualizacaoMonetaria = Linha.Dinheiro(934);
  G.Juros = Linha.Dinheiro(949);
  G.Multa = Linha.Dinheiro(964);
  G.RepresentacaoNumerica = Linha.Bruto(979, 48);
  G.CodigoBarras = Linha.Bruto(1027, 44);
  G.Indicador1071 = Linha.Inteiro(1071, 1);
  G.NumeroControle = Linha.Bruto(1072, 16);
  G.IdentificadorGuia = Linha.Bruto(1088, 10);
  G.Indicador1098 = Linha.Inteiro(1098, 1);
  G.Complemento1099 = Linha.Texto(1099, 126);
}

void LeRejeicaoPosicional(std::string_view Texto, TRejeicaoGuia& R) {
  const TLinha Linha(Texto);
  R.Identificador = Linha.Inteiro(1, 1);
  R.SequencialGuia = Linha.Inteiro(2, 4);
  R.NomeCampo = Linha.Bruto(6, 30);
  R.CodigoMotivo = Linha.Inteiro(36, 3);
  R.DescricaoMotivo = Linha.Bruto(39, 355);
}
