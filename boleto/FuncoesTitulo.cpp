#include "boleto/FuncoesTitulo.h"

#include "boleto/ArquivoCnab.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "platform/base/Documentos.h"

bool MoraJurosMensal(const TVEZuTitulo& Titulo) {
  return Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjValorMensal ||
         Titulo.CodigoMora() == "2" || Titulo.CodigoMora() == "B";
}

Currency MoraDiariaDoTitulo(const TVEZuTitulo& Titulo) {
  const Currency Mora = Titulo.ValorMoraJuros;
  if (Mora <= Currency(0)) return Currency(0);
  switch (Titulo.CodigoMoraJuros) {
    case cjTaxaMensal: return FracaoABNT(Titulo.ValorDocumento(), Mora, 3000);
    case cjValorMensal: return FracaoABNT(Mora, Currency(1), 30);
    case cjTaxaDiaria: return PercentualABNT(Titulo.ValorDocumento(), Mora);
    default: return Mora;
  }
}

namespace {

// The fine's percent times 10^Casas, exact, as a quotient rounded by ParaPar.
Currency PercentualMulta(const TVEZuTitulo& Titulo, int Casas, bool ParaPar) {
  __int128 Potencia = 1;
  for (int I = 0; I < Casas; ++I) Potencia *= 10;
  // The percent in units of 1/10000; a fixed amount over the value, times 100.
  __int128 Numerador = static_cast<__int128>(Titulo.PercentualMulta.Unidades()) * Potencia,
           Denominador = Currency::Escala;
  if (Titulo.MultaValorFixo) {
    if (Titulo.ValorDocumento() <= Currency(0)) return Currency(0);
    Numerador *= 100;
    Denominador = Titulo.ValorDocumento().Unidades();
  }
  const bool Negativo = Numerador < 0;
  const __int128 Magnitude = Negativo ? -Numerador : Numerador;
  __int128 Inteiro = Magnitude / Denominador;
  const __int128 Resto2 = Magnitude % Denominador * 2;
  if (Resto2 > Denominador || (Resto2 == Denominador && (!ParaPar || Inteiro % 2 != 0))) ++Inteiro;
  return Currency::DeUnidades(static_cast<int64_t>((Negativo ? -Inteiro : Inteiro) * (Currency::Escala / Potencia)));
}

}  // namespace

Currency PercentualMultaDoTitulo(const TVEZuTitulo& Titulo, int Casas) { return PercentualMulta(Titulo, Casas, false); }

Currency PercentualMultaABNT(const TVEZuTitulo& Titulo, int Casas) { return PercentualMulta(Titulo, Casas, true); }

bool TemPercentualMulta(const TVEZuTitulo& Titulo) {
  return Titulo.PercentualMulta > Currency(0) && (!Titulo.MultaValorFixo || Titulo.ValorDocumento() > Currency(0));
}

std::string Sequencia(const TVEZuRemessa& Remessa, int Soma) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + Soma, 6);
}

const char* Aceite(const TVEZuTitulo& Titulo) { return Titulo.Aceite == acSim ? "A" : "N"; }

std::string NossoNumero8(const TVEZuTitulo& Titulo) {
  return PreencheEsquerda(Titulo.NossoNumero(), 8);
}

std::string Cep(const TVEZuSacado& Sacado) { return PreencheEsquerda(SoDigitos(Sacado.CEP), 8); }

std::string Mensagem(const TVEZuTitulo& Titulo, size_t Indice, int Largura) {
  return PreencheDireita(Indice < Titulo.Mensagem.size() ? Titulo.Mensagem[Indice] : "", Largura);
}

int64_t IndiceNaLista(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo) {
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  size_t I = 0;
  while (I < Lista.Quantidade() && &Lista.PegaTitulo(I) != &Titulo) ++I;
  return static_cast<int64_t>(I);
}

bool LayoutCnab240(const TComponenteBoleto& Boleto) { return Boleto.LayoutRemessa == c240; }

void AdicionaMotivo(TVEZuTitulo& Titulo, const std::string& Codigo, const std::string& Descricao) {
  Titulo.MotivoRejeicaoComando.push_back(Codigo);
  Titulo.DescricaoMotivoRejeicaoComando.push_back(Descricao);
}

void MontaRegistrosNotas400(const TVEZuTitulo& Titulo, TVEZuRemessa Remessa) {
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  for (size_t Inicio = 0; Inicio < Notas.size(); Inicio += 3) {
    // The three invoices of the record; one past the list is blanks and zeros.
    const auto Nota = [&](size_t Indice) {
      return Inicio + Indice < Notas.size() ? &Notas[Inicio + Indice] : nullptr;
    };
    const auto NumeroNota = [&](size_t I) { return Nota(I) ? Nota(I)->NumNFe : std::string(); };
    const auto ValorNota = [&](size_t I) { return Nota(I) ? Nota(I)->ValorNFe : Currency(); };
    const auto Emissao = [&](size_t I) {
      return Nota(I) ? FormatDateTime("ddmmyyyy", Nota(I)->EmissaoNFe) : Zeros(8);
    };
    const auto Chave = [&](size_t I) { return Nota(I) ? Nota(I)->ChaveNFe : std::string(); };
    using enum TFormatoCnab;
    Remessa.push_back(MontaRegistroCnab(400, {
        {1, 1, Alfa, "4"},
        {2, 15, Alfa, NumeroNota(0)},
        {17, 13, Valor, ValorNota(0)},
        {30, 8, Alfa, Emissao(0)},
        {38, 44, Numerico, Chave(0)},
        {82, 15, Alfa, NumeroNota(1)},
        {97, 13, Valor, ValorNota(1)},
        {110, 8, Alfa, Emissao(1)},
        {118, 44, Numerico, Chave(1)},
        {162, 15, Alfa, NumeroNota(2)},
        {177, 13, Valor, ValorNota(2)},
        {190, 8, Alfa, Emissao(2)},
        {198, 44, Numerico, Chave(2)},
        {242, 153, Alfa},
        {395, 6, Inteiro, Remessa.size() + 1},
    }));
  }
}
