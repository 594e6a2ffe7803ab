#include "nfse/core/IdentificadoresProvedor.h"

#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

std::string Valor(TParteId Parte, const TValoresId& V) {
  switch (Parte) {
    case TParteId::piDigitosRps: return SoDigitos(V.NumeroRps);
    case TParteId::piNumeroRps: return V.NumeroRps;
    case TParteId::piSerieRps: return V.SerieRps;
    case TParteId::piTipoRps: return V.TipoRps;
    case TParteId::piDocEmitente: return CaracteresCpfCnpj(V.DocEmitente);
    case TParteId::piDocPrestador: return CaracteresCpfCnpj(V.DocPrestador);
    case TParteId::piDigitosNumero: return SoDigitos(V.Numero);
    case TParteId::piAno: return std::to_string(V.Ano);
  }
  return {};
}

}  // namespace

std::string MontaId(const TModeloId& Modelo, const TValoresId& Valores) {
  std::string Id = Modelo.Prefixo;
  for (const TParteModeloId& P : Modelo.Partes) {
    std::string Texto = Valor(P.Parte, Valores);
    const size_t Largura = P.Largura > 0 ? static_cast<size_t>(P.Largura) : 0;
    if (P.Ajuste == TLarguraId::llZerosOuCorta) {
      Texto = Utf8::Apara(Texto);
      if (Utf8::Tamanho(Texto) > Largura) Texto = Utf8::Copia(Texto, 0, Largura);
      if (const size_t N = Utf8::Tamanho(Texto); N < Largura) Texto.insert(0, Largura - N, '0');
    }
    if (P.Ajuste == TLarguraId::llZeros && Texto.size() < Largura)
      Texto.insert(0, Largura - Texto.size(), '0');
    if (P.Ajuste == TLarguraId::llCorta && Texto.size() > Largura) Texto.resize(Largura);
    Id += Texto;
  }
  return Id;
}

std::string AtributoId(const TModeloId& Modelo, const std::string& Identificador,
                       const TValoresId& Valores) {
  const std::string Nome =
      Identificador.empty() && Modelo.SemIdentificador ? std::string("Id") : Identificador;
  if (Nome.empty()) return {};
  return " " + Nome + "=\"" + EscapaTextoXml(MontaId(Modelo, Valores)) + "\"";
}

}  // namespace NFSe
