/*
 * Turns an in-memory note into the "nota" XML that RLZ receives. GeraXml sets the options, starts
 * a fresh document, writes the header fields straight under the root and then appends the groups
 * built by GeraServicos and GeraTomador. The field helpers in each method share the inherited
 * options and node builder, so the options must be in place before the first field is written.
 */
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/Provedores/RLZLayout.h"
#include "platform/base/Documentos.h"

namespace NFSe {

namespace {

// Upper bound passed to the count check in GeraServicos; it does not limit the loop there.
constexpr size_t MaximoServicos = 10;

}  // namespace

// Returns true whatever the note holds, so the result says nothing about whether the fields
// respect their limits.
bool TNFSeW_RLZ::GeraXml() {
  ConfiguraParametros();
  // These assignments come after ConfiguraParametros so that they have the last word on the
  // options. Without a provider, the line break stays as that call left it.
  if (Provider) PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  PegaOpcoes().DecimalChar = '.';
  // Alerts and document are reset so that a second call on the same writer does not carry over the
  // results of the first.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("nota");
  Documento.DefineRaiz(Raiz);

  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  // Appends to the root in call order, so the sequence of calls below is the order of the elements
  // in the note.
  const auto No = [&](TipoCampoXml Tipo, const char* Tag, int Min, int Max, int Ocorrencias,
                      const TValorCampoXml& Valor) {
    Raiz.Adiciona(AdicionaNo(Tipo, "#1", Tag, Min, Max, Ocorrencias, Valor));
  };
  // Punctuation is stripped first: the limits 11 and 14 are the digit counts of a CPF and a CNPJ.
  No(tcxTexto, "cpfcnpj", 11, 14, 1, SomenteDigitos(N.Prestador.IdentificacaoPrestador.CpfCnpj));
  No(tcxTexto, "inscricao", 1, 20, 1,
     SomenteDigitos(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal));
  No(tcxTexto, "chave", 1, 50, 1, ChaveAcesso);
  No(tcxTexto, "cep", 1, 10, 1, N.Prestador.Endereco.CEP);
  No(tcxData, "data", 1, 10, 1, TDataHoraCampoXml{N.DataEmissao});
  No(tcxTexto, "modelo", 1, 10, 1, std::string("Eletronica"));
  No(tcxTexto, "serie", 1, 5, 1, N.IdentificacaoRps.Serie);
  // This layout has a place for "fatura" and "orcamento", but the note supplies no value, so both
  // are passed empty with zero required occurrences.
  No(tcxTexto, "fatura", 1, 10, 0, std::string());
  No(tcxTexto, "orcamento", 1, 10, 0, std::string());
  No(tcxData, "vencimento", 1, 10, 1, TDataHoraCampoXml{N.Vencimento});
  No(tcxDecimal2, "pis", 1, 15, 1, V.ValorPis);
  No(tcxDecimal2, "csll", 1, 15, 1, V.ValorCsll);
  No(tcxDecimal2, "cofins", 1, 15, 1, V.ValorCofins);
  No(tcxDecimal2, "irff", 1, 15, 1, V.ValorIr);
  No(tcxTexto, "situacao", 1, 10, 1, std::string("Emitida"));
  // Only snNao produces "Nao"; every other value of the field is written as "Sim".
  No(tcxTexto, "optante", 1, 3, 1,
     std::string(N.OptanteSimplesNacional == TnfseSimNao::snNao ? "Nao" : "Sim"));
  No(tcxDecimal4, "aliquota", 1, 6, 0, V.Aliquota);
  No(tcxTexto, "texto", 1, 3200, 0, N.OutrasInformacoes);
  Raiz.Adiciona(GeraServicos());
  Raiz.Adiciona(GeraTomador());
  return true;
}

// Writes one "servico" per item, in the order of the collection; an empty collection gives an
// empty "servicos" group.
TElementoXml TNFSeW_RLZ::GeraServicos() {
  TElementoXml Grupo = CriaNo("servicos");
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
    TElementoXml Servico = CriaNo("servico");
    const auto No = [&](TipoCampoXml Tipo, const char* Tag, int Max, int Ocorrencias,
                        const TValorCampoXml& Valor) {
      Servico.Adiciona(AdicionaNo(Tipo, "#1", Tag, 1, Max, Ocorrencias, Valor));
    };
    No(tcxDecimal2, "quantidade", 18, 1, Item.Quantidade);
    No(tcxTexto, "atividade", 320, 1, Item.Descricao);
    No(tcxDecimal2, "valor", 18, 1, Item.ValorUnitario);
    No(tcxDecimal2, "deducao", 18, 1, Item.ValorDeducoes);
    No(tcxTexto, "codigoservico", 5, 1, Item.CodServ);
    No(tcxDecimal2, "aliquota", 6, 0, Item.Aliquota);
    No(tcxDecimal2, "inss", 18, 0, Item.ValorInss);
    No(tcxDecimal2, "total", 18, 0, Item.ValorTotal);
    Grupo.Adiciona(Servico);
  }
  // The check runs on the full count after everything is written: with 11 items, all 11 are in the
  // group and 11 is compared with 10.
  ConfereMaximoOcorrencias("#1", "servico", Itens.Count(), MaximoServicos);
  return Grupo;
}

TElementoXml TNFSeW_RLZ::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  const TEndereco& E = T.Endereco;
  TElementoXml Grupo = CriaNo("tomador");
  const auto No = [&](const char* Tag, int Min, int Max, int Ocorrencias,
                      const std::string& Valor) {
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#2", Tag, Min, Max, Ocorrencias, Valor));
  };
  No("endereco", 1, 40, 1, E.Endereco);
  No("numero", 1, 10, 0, E.Numero);
  No("complemento", 1, 20, 0, E.Complemento);
  No("bairro", 1, 40, 1, E.Bairro);
  No("cep", 1, 10, 1, E.CEP);
  // The city goes out by name here, whereas the reader's LeEndereco takes the tag of the same name
  // as a numeric municipality code.
  No("cidade", 1, 50, 1, E.xMunicipio);
  No("uf", 1, 2, 1, E.UF);
  No("nome", 1, 80, 1, T.RazaoSocial);
  No("nomefantasia", 1, 40, 0, T.NomeFantasia);
  No("inscricao", 1, 20, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  No("cpfcnpj", 11, 14, 1, SomenteDigitos(T.IdentificacaoTomador.CpfCnpj));
  No("rgie", 1, 20, 0, SomenteDigitos(T.IdentificacaoTomador.InscricaoEstadual));
  No("email", 1, 40, 0, T.Contato.Email);
  No("ddd", 1, 2, 0, T.Contato.DDD);
  No("fone", 1, 8, 0, SomenteDigitos(T.Contato.Telefone));
  return Grupo;
}

}  // namespace NFSe
