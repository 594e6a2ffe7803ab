/*
 * Reads a "nota" document back into the note object. LeXml opens the document and passes its root
 * to LeNota, which fills the header fields and hands the services, provider and customer groups to
 * their own methods when present. Both parties share LeEndereco, because their address fields lie
 * directly in the party's element. The helpers at the top turn unusable numbers into zero, so a
 * bad value does not stop the reading.
 */
#include <cstdint>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/Provedores/RLZLayout.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// The typed read returns a variant; when it holds no double, the result is 0, so callers cannot
// tell a missing value from a real zero.
double Decimal(TElementoXml Pai, const char* Nome, TipoCampoXml Tipo) {
  const TValorCampoXml Valor = LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), Tipo);
  const double* Lido = std::get_if<double>(&Valor);
  return Lido ? *Lido : 0;
}

// 0 when the text is not a whole number.
int32_t InteiroRLZ(const std::string& Valor) {
  const int64_t N = TentaLeInteiroEstrito(Valor).value_or(0);
  // The range is tested before the cast, which would otherwise change the value: "3000000000"
  // exceeds INT32_MAX and gives 0, while "3550308" passes unchanged.
  return N < INT32_MIN || N > INT32_MAX ? 0 : static_cast<int32_t>(N);
}

}  // namespace

bool TNFSeR_RLZ::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  LeNota(Raiz);
  // Released only after LeNota has finished, since the elements it walks belong to this document.
  Documento.reset();
  return true;
}

void TNFSeR_RLZ::LeNota(TElementoXml No) {
  TNFSe& N = NFSe;
  N.Numero = TextoDoFilho(No, "numero");
  // The number decides the kind of document: a note without one is taken as an RPS not yet
  // converted.
  tpXML = N.Numero.empty() ? TTipoXmlNFSe::txmlRPS : TTipoXmlNFSe::txmlNFSe;
  const TValorCampoXml Data = LeConteudoTipado("data", TextoDoFilho(No, "data"), tcxData);
  const TDataHoraCampoXml* Emissao = std::get_if<TDataHoraCampoXml>(&Data);
  N.DataEmissao = Emissao ? Emissao->Valor : 0;
  N.SeriePrestacao = TextoDoFilho(No, "serie");
  if (Provider) {
    bool Ok = false;
    const std::string Optante = TextoDoFilho(No, "optantesimples");
    if (!Optante.empty()) {
      const TnfseSimNao Valor = Provider->DecodificaSimNao(Ok, Optante);
      // An absent or unrecognised value leaves the field as it was, instead of forcing a yes or a
      // no.
      if (Ok) N.OptanteSimplesNacional = Valor;
    }
  }
  N.Link = TextoDoFilho(No, "url");
  TrocaTodos(N.Link, "&amp;", "&");
  if (const TElementoXml G = No.FilhoLocal("servicos")) LeServicos(G);
  if (const TElementoXml G = No.FilhoLocal("prestador")) LePrestador(G);
  if (const TElementoXml G = No.FilhoLocal("tomador")) LeTomador(G);
}

void TNFSeR_RLZ::LeServicos(TElementoXml No) {
  for (const TElementoXml& Servico : No.Filhos("servico")) {
    // Items are appended to whatever the note already holds, so reading twice into the same object
    // would duplicate them.
    TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
    Item.Quantidade = Decimal(Servico, "quantidade", tcxDecimal6);
    Item.Descricao = RestauraQuebras(TextoDoFilho(Servico, "atividade"));
    Item.ValorUnitario = Decimal(Servico, "valor", tcxDecimal2);
    Item.ValorDeducoes = Decimal(Servico, "deducao", tcxDecimal2);
    Item.CodServ = TextoDoFilho(Servico, "codigoservico");
    Item.Aliquota = Decimal(Servico, "aliquota", tcxDecimal2);
    Item.ValorInss = Decimal(Servico, "inss", tcxDecimal2);
    Item.ValorTotal = Decimal(Servico, "total", tcxDecimal2);
  }
}

void TNFSeR_RLZ::LeEndereco(TElementoXml No, TEndereco& E) {
  E.Endereco = TextoDoFilho(No, "endereco");
  E.Numero = TextoDoFilho(No, "numero");
  E.Complemento = TextoDoFilho(No, "complemento");
  E.Bairro = TextoDoFilho(No, "bairro");
  E.CEP = TextoDoFilho(No, "cep");
  const int32_t Codigo = InteiroRLZ(TextoDoFilho(No, "cidade"));
  // A "cidade" that is not a whole number gives code 0, and the text stored here is then "0", not
  // an empty string.
  E.CodigoMunicipio = std::to_string(Codigo);
  std::string UF;
  LeUFNomeMunicipio(Codigo, UF, E.xMunicipio);
  E.UF = TextoDoFilho(No, "uf");
  // The state written in the document wins; the one looked up from the municipality code only
  // fills the gap.
  if (E.UF.empty()) E.UF = UF;
}

void TNFSeR_RLZ::LePrestador(TElementoXml No) {
  TDadosPrestador& P = NFSe.Prestador;
  LeEndereco(No, P.Endereco);
  P.RazaoSocial = TextoDoFilho(No, "nome");
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(No, "inscricao");
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(No, "cpfcnpj");
}

void TNFSeR_RLZ::LeTomador(TElementoXml No) {
  TDadosTomador& T = NFSe.Tomador;
  LeEndereco(No, T.Endereco);
  T.RazaoSocial = TextoDoFilho(No, "nome");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(No, "inscricao");
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(No, "cpfcnpj");
}

}  // namespace NFSe
