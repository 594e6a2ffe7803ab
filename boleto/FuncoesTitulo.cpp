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

double PercentualMultaDoTitulo(const TVEZuTitulo& Titulo) {
  if (!Titulo.MultaValorFixo) return Titulo.PercentualMulta;
  const long double Valor = Titulo.ValorDocumento().ParaReal();
  return Valor > 0 ? static_cast<double>(Titulo.PercentualMulta / Valor * 100) : 0;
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
