/*
 * Writes one guide as the XML of layout 1.00 or 2.00, chosen by Versao. Both writers start by
 * clearing the alerts and the text in Gerador, then emit groups and fields in sequence, so the
 * order of the calls is the order of the elements. They share the helpers for identification and
 * reference, while the values by type code and the computed guide value belong to 2.00 alone. The
 * result is true when the run left no alert; the XML stays in Gerador either way.
 */
#include "fiscal/gnre/GNREW.h"

#include "fiscal/core/Auxiliar.h"
#include "platform/base/Numero.h"

namespace {

// Removes the opening and closing marks of Tag wherever they occur: "<CPF>123</CPF>" gives "123".
// Each erase shortens the text, so the repeated search ends.
std::string SemMarcas(std::string Texto, std::string_view Tag) {
  for (const std::string& Marca : {"<" + std::string(Tag) + ">", "</" + std::string(Tag) + ">"})
    for (size_t Pos; (Pos = Texto.find(Marca)) != std::string::npos;)
      Texto.erase(Pos, Marca.size());
  return Texto;
}

}  // namespace

// Every version other than ve100 takes the 2.00 layout.
bool TGNREW::GeraXml() { return Versao == ve100 ? GeraXmlVersao100() : GeraXmlVersao200(); }

// Writes the CNPJ or CPF element inside the group the caller has opened. Type 1 selects CNPJ; any
// other value, the default 0 included, selects CPF.
void TGNREW::GravaIdentificacao(int Tipo, const std::string& Documento, std::string_view Papel) {
  const bool Cnpj = Tipo == 1;
  const std::string Tag = Cnpj ? "CNPJ" : "CPF";
  const std::string Descricao = (Cnpj ? "CNPJ(MF) " : "CPF ") + std::string(Papel);
  // Only the check uses the stripped number; the field below is written from Documento as given.
  const std::string Numero = SemMarcas(Documento, Tag);
  // An invalid number records an alert and is still written, so the caller gets both the XML and
  // the reason.
  if (!(Cnpj ? VerificaCnpjValido(Numero) : VerificaCpfValido(Numero)))
    Gerador.RegistraAlerta("", Tag, Descricao, "Conteúdo inválido");
  const int16_t Tamanho = Cnpj ? 14 : 11;
  Gerador.GravaCampo(ctTexto, "", Tag, Tamanho, Tamanho, 1, Documento, Descricao);
}

// A periodo of 0 counts as present, and 0 is the default, so an untouched reference still produces
// the group. Leaving it out takes a negative periodo together with an empty month and no year or
// instalment.
bool TGNREW::TemReferencia() const {
  const TReferencia& R = FGNRE.c05_referencia;
  return R.periodo >= 0 || !R.mes.empty() || R.ano > 0 || R.parcela > 0;
}

// Writes the reference under the group name of either layout. Layout 1.00 skips empty parts here;
// layout 2.00 hands them to Gerador with occurrence 0.
void TGNREW::GravaReferencia(std::string_view Grupo, bool Versao100) {
  const TReferencia& R = FGNRE.c05_referencia;
  const int16_t Ocorrencia = Versao100 ? 1 : 0;
  Gerador.GravaGrupo(Grupo);
  // A negative periodo can still reach this point when another part is filled, so it is tested
  // again.
  if (R.periodo >= 0) Gerador.GravaCampo(ctInteiro, "", "periodo", 1, 1, 1, R.periodo);
  if (Versao100) {
    // Layout 1.00 sends the month as an integer, so "05" is passed as 5 and text that is not a
    // number as 0. Layout 2.00 passes the text itself.
    if (!R.mes.empty())
      Gerador.GravaCampo(ctInteiro, "", "mes", 2, 2, 1, TentaLeInteiro64(R.mes).value_or(0));
  } else {
    Gerador.GravaCampo(ctTexto, "", "mes", 2, 2, 0, R.mes);
  }
  if (!Versao100 || R.ano > 0) Gerador.GravaCampo(ctInteiro, "", "ano", 4, 4, Ocorrencia, R.ano);
  if (!Versao100 || R.parcela > 0)
    Gerador.GravaCampo(ctInteiro, "", "parcela", 1, 3, Ocorrencia, R.parcela);
  Gerador.GravaGrupo("/" + std::string(Grupo));
}

// Writes the flat layout, whose tags are the field names of TGNRE. Optional numbers are skipped at
// zero and optional texts when empty. The sequence does not follow the tag numbers: c25 to c28
// come among c02 to c04, and c33 after c38.
bool TGNREW::GeraXmlVersao100() {
  Gerador.ListaDeAlertas.clear();
  Gerador.ArquivoFormatoXML.clear();
  const TGNRE& G = FGNRE;
  Gerador.GravaGrupo("TDadosGNRE");
  Gerador.GravaCampo(ctTexto, "", "c01_UfFavorecida", 2, 2, 1, G.c01_UfFavorecida,
                     "Sigla da UF Favorecida");
  Gerador.GravaCampo(ctInteiro, "", "c02_receita", 6, 6, 1, G.c02_receita);
  if (G.c25_detalhamentoReceita > 0)
    Gerador.GravaCampo(ctInteiro, "", "c25_detalhamentoReceita", 6, 6, 1,
                       G.c25_detalhamentoReceita);
  if (G.c26_produto > 0) Gerador.GravaCampo(ctInteiro, "", "c26_produto", 1, 4, 1, G.c26_produto);
  if (G.c27_tipoIdentificacaoEmitente > 0)
    Gerador.GravaCampo(ctInteiro, "", "c27_tipoIdentificacaoEmitente", 1, 1, 1,
                       G.c27_tipoIdentificacaoEmitente);
  // The group is opened only when there is a document to put in it. The type written just above
  // also decides whether it holds a CNPJ or a CPF.
  if (!G.c03_idContribuinteEmitente.empty()) {
    Gerador.GravaGrupo("c03_idContribuinteEmitente");
    GravaIdentificacao(G.c27_tipoIdentificacaoEmitente, G.c03_idContribuinteEmitente, "Emitente");
    Gerador.GravaGrupo("/c03_idContribuinteEmitente");
  }
  if (G.c28_tipoDocOrigem > 0)
    Gerador.GravaCampo(ctInteiro, "", "c28_tipoDocOrigem", 2, 2, 1, G.c28_tipoDocOrigem);
  // The field starts as "0", so it is written unless the caller empties it.
  if (!G.c04_docOrigem.empty())
    Gerador.GravaCampo(ctTexto, "", "c04_docOrigem", 1, 18, 1, G.c04_docOrigem);
  if (G.c06_valorPrincipal > Currency())
    Gerador.GravaCampo(ctDecimal2, "", "c06_valorPrincipal", 1, 15, 1, G.c06_valorPrincipal);
  if (G.c10_valorTotal > Currency())
    Gerador.GravaCampo(ctDecimal2, "", "c10_valorTotal", 1, 15, 1, G.c10_valorTotal);
  // Passed without a test, unlike layout 2.00, which leaves out a zero due date.
  Gerador.GravaCampo(ctData, "", "c14_dataVencimento", 10, 10, 1, G.c14_dataVencimento);
  // Optional text fields in output order: tag, shortest and longest length, value, description.
  // Valor is a reference into the guide, so no text is copied; a new row must go at its place in
  // the element order.
  const struct {
    const char* Tag;
    int16_t Minimo, Maximo;
    const std::string& Valor;
    const char* Descricao;
  } Textos[] = {
      {"c15_convenio", 1, 30, G.c15_convenio, ""},
      {"c16_razaoSocialEmitente", 1, 60, G.c16_razaoSocialEmitente, ""},
      {"c17_inscricaoEstadualEmitente", 2, 16, G.c17_inscricaoEstadualEmitente,
       "Inscrição Estadual Emitente"},
      {"c18_enderecoEmitente", 1, 60, G.c18_enderecoEmitente, ""},
      {"c19_municipioEmitente", 1, 5, G.c19_municipioEmitente, "Código do Município Emitente"},
      {"c20_ufEnderecoEmitente", 2, 2, G.c20_ufEnderecoEmitente, "Sigla da UF Emitente"},
      {"c21_cepEmitente", 8, 8, G.c21_cepEmitente, "CEP Emitente"},
      {"c22_telefoneEmitente", 6, 11, G.c22_telefoneEmitente, "Telefone Emitente"},
  };
  for (const auto& T : Textos)
    if (!T.Valor.empty())
      Gerador.GravaCampo(ctTexto, "", T.Tag, T.Minimo, T.Maximo, 1, T.Valor, T.Descricao);
  if (G.c34_tipoIdentificacaoDestinatario > 0)
    Gerador.GravaCampo(ctInteiro, "", "c34_tipoIdentificacaoDestinatario", 1, 1, 1,
                       G.c34_tipoIdentificacaoDestinatario);
  if (!G.c35_idContribuinteDestinatario.empty()) {
    Gerador.GravaGrupo("c35_idContribuinteDestinatario");
    GravaIdentificacao(G.c34_tipoIdentificacaoDestinatario, G.c35_idContribuinteDestinatario,
                       "Destinatário");
    Gerador.GravaGrupo("/c35_idContribuinteDestinatario");
  }
  if (!G.c36_inscricaoEstadualDestinatario.empty())
    Gerador.GravaCampo(ctTexto, "", "c36_inscricaoEstadualDestinatario", 2, 16, 1,
                       G.c36_inscricaoEstadualDestinatario, "Inscrição Estadual Destinatário");
  if (!G.c37_razaoSocialDestinatario.empty())
    Gerador.GravaCampo(ctTexto, "", "c37_razaoSocialDestinatario", 1, 60, 1,
                       G.c37_razaoSocialDestinatario, "Razão Social ou Nome Destinatário");
  if (!G.c38_municipioDestinatario.empty())
    Gerador.GravaCampo(ctTexto, "", "c38_municipioDestinatario", 1, 5, 1,
                       G.c38_municipioDestinatario, "Código do Município Destinatário");
  Gerador.GravaCampo(ctData, "", "c33_dataPagamento", 10, 10, 0, G.c33_dataPagamento);
  // The true flag selects the 1.00 rules for month, year and instalment.
  if (TemReferencia()) GravaReferencia("c05_referencia", true);
  if (G.c39_camposExtras.Quantidade() > 0) {
    Gerador.GravaGrupo("c39_camposExtras");
    for (size_t I = 0; I < G.c39_camposExtras.Quantidade(); ++I) {
      const TCampoExtraCollectionItem& Campo = G.c39_camposExtras.LeItem(I);
      Gerador.GravaGrupo("campoExtra");
      Gerador.GravaCampo(ctInteiro, "", "codigo", 1, 3, 1, Campo.codigo);
      // The field's type is written in this layout only; layout 2.00 sends just code and value.
      Gerador.GravaCampo(ctTexto, "", "tipo", 1, 1, 1, Campo.tipo);
      Gerador.GravaCampo(ctTexto, "", "valor", 1, 100, 1, Campo.valor);
      Gerador.GravaGrupo("/campoExtra");
    }
    Gerador.GravaGrupo("/c39_camposExtras");
  }
  if (!G.c42_identificadorGuia.empty())
    Gerador.GravaCampo(ctTexto, "", "c42_identificadorGuia", 1, 10, 1, G.c42_identificadorGuia);
  Gerador.GravaGrupo("/TDadosGNRE");
  return Gerador.ListaDeAlertas.empty();
}

// Writes one "valor" element with its type code as attribute. Zero and negative amounts are left
// out, so callers can pass every amount untested.
void TGNREW::GravaValor(std::string_view Tipo, Currency Valor) {
  if (Valor > Currency())
    Gerador.GravaCampo(ctDecimal2, "", "valor", 1, 15, 1, Valor, "", true,
                       "tipo=\"" + std::string(Tipo) + "\"");
}

// Adds valorTipo12 to the principal or, without a principal, to the total. With 20.00 in
// valorTipo12, 100.00 principal and 150.00 total the result is 120.00; with no principal it is
// 170.00. Fines, interest and monetary update do not enter, and negative amounts are ignored.
Currency TGNREW::CalculaValorGNRE() const {
  Currency Soma;
  if (FGNRE.valorTipo12 > Currency()) Soma += FGNRE.valorTipo12;
  if (FGNRE.c06_valorPrincipal > Currency())
    Soma += FGNRE.c06_valorPrincipal;
  else if (FGNRE.c10_valorTotal > Currency())
    Soma += FGNRE.c10_valorTotal;
  return Soma;
}

// Writes the nested layout: the issuer, one item with revenue, values and recipient, then the
// guide's own value and payment date. Many optional fields go to Gerador with occurrence 0 instead
// of being tested here.
bool TGNREW::GeraXmlVersao200() {
  Gerador.ListaDeAlertas.clear();
  Gerador.ArquivoFormatoXML.clear();
  const TGNRE& G = FGNRE;
  // The attribute belongs to the opening tag only; the closing call at the end names the bare
  // element.
  Gerador.GravaGrupo("TDadosGNRE versao=\"2.00\"");
  Gerador.GravaCampo(ctTexto, "", "ufFavorecida", 2, 2, 1, G.c01_UfFavorecida,
                     "Sigla da UF Favorecida");
  Gerador.GravaCampo(ctTexto, "", "tipoGnre", 1, 1, 1, ConverteTipoGnreEmTexto(G.tipoGnre),
                     "Tipo de GNRE");
  // The issuer's name, address and state registration live inside this group, so without an issuer
  // document none of them is written. Layout 1.00 writes them independently.
  if (!G.c03_idContribuinteEmitente.empty()) {
    Gerador.GravaGrupo("contribuinteEmitente");
    Gerador.GravaGrupo("identificacao");
    GravaIdentificacao(G.c27_tipoIdentificacaoEmitente, G.c03_idContribuinteEmitente, "Emitente");
    Gerador.GravaCampo(ctTexto, "", "IE", 2, 16, 0, G.c17_inscricaoEstadualEmitente,
                       "Inscrição Estadual Emitente");
    // Closes after the document and IE, because name and address are siblings of "identificacao",
    // not part of it.
    Gerador.GravaGrupo("/identificacao");
    Gerador.GravaCampo(ctTexto, "", "razaoSocial", 1, 60, 0, G.c16_razaoSocialEmitente);
    Gerador.GravaCampo(ctTexto, "", "endereco", 1, 60, 0, G.c18_enderecoEmitente);
    Gerador.GravaCampo(ctTexto, "", "municipio", 1, 5, 0, G.c19_municipioEmitente,
                       "Código do Município Emitente");
    Gerador.GravaCampo(ctTexto, "", "uf", 2, 2, 0, G.c20_ufEnderecoEmitente,
                       "Sigla da UF Emitente");
    Gerador.GravaCampo(ctTexto, "", "cep", 8, 8, 0, G.c21_cepEmitente, "CEP Emitente");
    Gerador.GravaCampo(ctTexto, "", "telefone", 6, 11, 0, G.c22_telefoneEmitente,
                       "Telefone Emitente");
    Gerador.GravaGrupo("/contribuinteEmitente");
  }
  // A TGNRE holds one revenue, so the list always has a single item.
  Gerador.GravaGrupo("itensGNRE");
  Gerador.GravaGrupo("item");
  Gerador.GravaCampo(ctInteiro, "", "receita", 6, 6, 1, G.c02_receita);
  Gerador.GravaCampo(ctInteiro, "", "detalhamentoReceita", 6, 6, 0, G.c25_detalhamentoReceita);
  // The document type travels as a two-digit attribute, so 7 becomes "07". It has no element of
  // its own as in layout 1.00.
  if (!G.c04_docOrigem.empty())
    Gerador.GravaCampo(ctTexto, "", "documentoOrigem", 1, 18, 1, G.c04_docOrigem, "", true,
                       "tipo=\"" + PreencheComZerosAEsquerda(G.c28_tipoDocOrigem, 2) + "\"");
  Gerador.GravaCampo(ctInteiro, "", "produto", 1, 4, 0, G.c26_produto);
  // The false flag selects the 2.00 rules of GravaReferencia.
  if (TemReferencia()) GravaReferencia("referencia", false);
  if (G.c14_dataVencimento > 0)
    Gerador.GravaCampo(ctData, "", "dataVencimento", 10, 10, 1, G.c14_dataVencimento);
  // The c06 and c10 fields serve as types 11 and 21; the other codes have fields of their own. The
  // calls run in ascending code order.
  GravaValor("11", G.c06_valorPrincipal);
  GravaValor("12", G.valorTipo12);
  GravaValor("21", G.c10_valorTotal);
  GravaValor("22", G.valorTipo22);
  GravaValor("31", G.valorTipo31);
  GravaValor("32", G.valorTipo32);
  GravaValor("41", G.valorTipo41);
  GravaValor("42", G.valorTipo42);
  GravaValor("51", G.valorTipo51);
  GravaValor("52", G.valorTipo52);
  Gerador.GravaCampo(ctTexto, "", "convenio", 1, 30, 0, G.c15_convenio);
  // The recipient sits inside the item, while the issuer stands before the items. As there, the
  // document decides whether the whole group appears.
  if (!G.c35_idContribuinteDestinatario.empty()) {
    Gerador.GravaGrupo("contribuinteDestinatario");
    Gerador.GravaGrupo("identificacao");
    GravaIdentificacao(G.c34_tipoIdentificacaoDestinatario, G.c35_idContribuinteDestinatario,
                       "Destinatário");
    Gerador.GravaCampo(ctTexto, "", "IE", 2, 16, 0, G.c36_inscricaoEstadualDestinatario,
                       "Inscrição Estadual Destinatário");
    Gerador.GravaGrupo("/identificacao");
    Gerador.GravaCampo(ctTexto, "", "razaoSocial", 1, 60, 0, G.c37_razaoSocialDestinatario,
                       "Razão Social ou Nome Destinatário");
    Gerador.GravaCampo(ctTexto, "", "municipio", 1, 5, 0, G.c38_municipioDestinatario,
                       "Código do Município Destinatário");
    Gerador.GravaGrupo("/contribuinteDestinatario");
  }
  if (G.c39_camposExtras.Quantidade() > 0) {
    Gerador.GravaGrupo("camposExtras");
    for (size_t I = 0; I < G.c39_camposExtras.Quantidade(); ++I) {
      const TCampoExtraCollectionItem& Campo = G.c39_camposExtras.LeItem(I);
      Gerador.GravaGrupo("campoExtra");
      Gerador.GravaCampo(ctInteiro, "", "codigo", 1, 3, 1, Campo.codigo);
      Gerador.GravaCampo(ctTexto, "", "valor", 1, 100, 1, Campo.valor);
      Gerador.GravaGrupo("/campoExtra");
    }
    Gerador.GravaGrupo("/camposExtras");
  }
  // The portal's schema allows control numbers of 1 to 20 digits.
  if (!G.numeroControle.empty())
    Gerador.GravaCampo(ctTexto, "", "numeroControle", 1, 20, 0, G.numeroControle);
  Gerador.GravaGrupo("/item");
  Gerador.GravaGrupo("/itensGNRE");
  // Computed from the guide's fields, not from the XML, and written after the item closes because
  // it belongs to the guide as a whole.
  const Currency ValorGNRE = CalculaValorGNRE();
  // Without a principal, total or type 12 amount the value is zero and the element is omitted.
  if (ValorGNRE > Currency()) Gerador.GravaCampo(ctDecimal2, "", "valorGNRE", 1, 15, 1, ValorGNRE);
  Gerador.GravaCampo(ctData, "", "dataPagamento", 10, 10, 0, G.c33_dataPagamento);
  Gerador.GravaCampo(ctTexto, "", "identificadorGuia", 1, 10, 0, G.c42_identificadorGuia);
  Gerador.GravaGrupo("/TDadosGNRE");
  return Gerador.ListaDeAlertas.empty();
}
