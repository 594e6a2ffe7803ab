// The RPS filled from a service invoice: a table of invoices against the
// note's fields, the values worked by hand.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "regras/servicos/PreencheRps.h"

using namespace NFSe;

namespace {

// Amounts are written as decimal text with a point, so a value such as 0.65 does not start out as
// a binary fraction.
Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

TDateTime DiaRps(int Ano, int Mes, int Dia) { return EncodeDate(Ano, Mes, Dia); }

// A company of São Paulo's taker in its own city: 1,000.00 of support less
// 50.00 of discount, ISS 5 % of 47.50, no withholding, no instalment.
TDadosRps NotaBaseRps() {
  TDadosRps D;
  // Documents, postcode and phone carry punctuation on purpose: the Prestador field expects digits
  // only, 12.345.678/0001-90 becoming 12345678000190 and 11 3333 4444 becoming 1133334444.
  D.Empresa = {.CNPJ = "12.345.678/0001-90",
               .CCM = "1.234.567-8",
               .Nome = "PRESTADORA LTDA",
               .NomeReduz = "PRESTADORA",
               .CNAE = "6201501",
               .CodigoMunicipio = "3550308",
               .Endereco = "RUA A",
               .Numero = "10",
               .Bairro = "CENTRO",
               .Municipio = "SAO PAULO",
               .SiglaEstado = "SP",
               .CEP = "01310-100",
               .Telefone = "11 3333 4444",
               .Email = "empresa@prestadora",
               .CodigoIbgeUF = 35};
  TNotaRps& N = D.Nota;
  N.SituacaoTributariaISS = 1;
  N.ServicoNoMunicipio = true;
  // The leading zeros must go: 0042 is expected as 42 in Numero. The note's own series A is
  // expected in SeriePrestacao, while Serie gets a value that depends on the provider.
  N.CodigoRPS = "0042";
  N.SerieRPS = "A";
  // This day is the reference for the single-instalment rows: a receipt on 05/03/2024 counts as
  // received, one on 06/03/2024 does not. It is also the Competencia while DataReferencia is left
  // unset.
  N.DataEmissao = N.DataEmissaoRPS = DiaRps(2024, 3, 5);
  N.ValorServico = Valor("1000.00");
  N.ValorTotalDesconto = Valor("50.00");
  N.PercentualIss = Valor("5");
  N.ValorIss = Valor("47.50");
  // The amounts agree with each other: 1000.00 - 50.00 = 950.00, and 5 % of 950.00 is the 47.50 of
  // ISS. ValorServicos is expected as this net 950.00, not the gross value.
  N.TotalNotaSaida = Valor("950.00");
  N.ValorTotalImpostos = Valor("120.15");
  N.CodigoServico = "01.07";
  N.CodigoTributacaoMunicipio = "2919";
  N.PessoaJuridica = true;
  N.Pais = 1;
  // Both documents are filled so that a row can show which one is picked: the CNPJ for a legal
  // person, the CPF once PessoaJuridica is false.
  N.CNPJ = "98765432000110";
  N.CPF = "11122233396";
  N.NomeCliente = "TOMADORA SA";
  N.Telefone = "(11) 9876-5432";
  N.Endereco = "AV B";
  N.Cidade = "SAO PAULO";
  N.UF = "SP";
  N.CEP = "01000-000";
  N.CodigoMunicipio = "3550308";
  N.CodigoBacen = 1058;
  N.NomePais = "BRASIL";
  // PIS is 950.00 x 0.65 % = 6.175, rounded to 6.18, and COFINS is 950.00 x 3 % = 28.50.
  // TributadoInss is left out here, so a row that expects INSS on the item has to set it.
  D.Itens.push_back({.Descricao = "Suporte técnico",
                     .Unidade = "UN",
                     .Quantidade = Valor("1"),
                     .ValorUnitario = Valor("1000.00"),
                     .ValorTotal = Valor("1000.00"),
                     .DescontoProporcional = Valor("50.00"),
                     .ValorIss = Valor("47.50"),
                     .BasePis = Valor("950.00"),
                     .AliquotaPis = Valor("0.65"),
                     .ValorPis = Valor("6.18"),
                     .BaseCofins = Valor("950.00"),
                     .AliquotaCofins = Valor("3"),
                     .ValorCofins = Valor("28.50")});
  D.Email = "tomadora@nfse";
  D.NumeroLote = "731";
  return D;
}

// Goes through Currency to a text with two decimals, so the note's double values compare exactly
// as strings instead of within a tolerance.
std::string Dinheiro(double V) { return Currency::DeDuplo(V).ParaTexto(2); }
std::string Dia(TDateTime D) { return FormatDateTime("dd/mm/yyyy", D); }

// The note's fields by name, as text.
const std::map<std::string, std::function<std::string(const TNFSe&)>>& CamposRps() {
  // Built once, on the first call, and then shared by every row as a const reference. The lambdas
  // only read the note passed to them, so the map holds no state between rows.
  static const std::map<std::string, std::function<std::string(const TNFSe&)>> C = {
      {"SituacaoTrib", [](const TNFSe& N) { return std::to_string(static_cast<int>(N.SituacaoTrib)); }},
      {"Numero", [](const TNFSe& N) { return N.IdentificacaoRps.Numero; }},
      {"Serie", [](const TNFSe& N) { return N.IdentificacaoRps.Serie; }},
      {"SeriePrestacao", [](const TNFSe& N) { return N.SeriePrestacao; }},
      {"Lote", [](const TNFSe& N) { return N.NumeroLote; }},
      {"Competencia", [](const TNFSe& N) { return Dia(N.Competencia); }},
      {"Natureza",
       [](const TNFSe& N) {
         // A value other than these two reads as a question mark, so it cannot pass for either of
         // the expected texts.
         return N.NaturezaOperacao == TnfseNaturezaOperacao::no51  ? "51"
                : N.NaturezaOperacao == TnfseNaturezaOperacao::no1 ? "1"
                                                                   : "?";
       }},
      {"Regime", [](const TNFSe& N) { return std::to_string(static_cast<int>(N.RegimeEspecialTributacao)); }},
      {"Producao", [](const TNFSe& N) { return N.Producao == TnfseSimNao::snSim ? "S" : "N"; }},
      {"CodigoMunicipio", [](const TNFSe& N) { return N.Servico.CodigoMunicipio; }},
      {"TipoLancamento", [](const TNFSe& N) { return std::to_string(static_cast<int>(N.Servico.TipoLancamento)); }},
      {"ValorServicos", [](const TNFSe& N) { return Dinheiro(N.Servico.Valores.ValorServicos); }},
      {"ValorIss", [](const TNFSe& N) { return Dinheiro(N.Servico.Valores.ValorIss); }},
      {"ValorIssRetido", [](const TNFSe& N) { return Dinheiro(N.Servico.Valores.ValorIssRetido); }},
      {"IssRetido",
       [](const TNFSe& N) { return N.Servico.Valores.IssRetido == TnfseSituacaoTributaria::stRetencao ? "S" : "N"; }},
      {"Retidos",
       [](const TNFSe& N) {
         const TValores& V = N.Servico.Valores;
         std::string R;
         // The order of this list fixes the meaning of each letter: PIS, COFINS, INSS, IR, CSLL. A
         // withheld INSS alone would read NNSNN.
         for (TnfseSimNao S : {V.RetidoPis, V.RetidoCofins, V.RetidoInss, V.RetidoIr, V.RetidoCsll})
           R += S == TnfseSimNao::snSim ? "S" : "N";
         return R;
       }},
      {"AliquotasRetidas",
       [](const TNFSe& N) {
         const TValores& V = N.Servico.Valores;
         return Dinheiro(V.AliquotaInss) + " " + Dinheiro(V.AliquotaIr) + " " + Dinheiro(V.AliquotaCsll);
       }},
      {"ItemIssRetido", [](const TNFSe& N) { return Dinheiro(N.Servico.ItemServico.PegaItem(0).ValorISSRetido); }},
      {"ItemCsll",
       [](const TNFSe& N) {
         // The item readers take index 0 without checking the count, so they rely on PreencheRps
         // having added an item to the note.
         const auto& I = N.Servico.ItemServico.PegaItem(0);
         return Dinheiro(I.BaseCalculoCsll) + " " + Dinheiro(I.ValorCsll);
       }},
      {"ItemInss",
       [](const TNFSe& N) {
         const auto& I = N.Servico.ItemServico.PegaItem(0);
         return Dinheiro(I.BaseCalculoInss) + " " + Dinheiro(I.ValorInss);
       }},
      {"ItemIrrf",
       [](const TNFSe& N) {
         const auto& I = N.Servico.ItemServico.PegaItem(0);
         return Dinheiro(I.BaseCalculoIrrf) + " " + Dinheiro(I.ValorIrrf);
       }},
      {"Itens", [](const TNFSe& N) { return std::to_string(N.Servico.ItemServico.Count()); }},
      {"TributaPrestador",
       [](const TNFSe& N) {
         return N.Servico.ItemServico.PegaItem(0).TributaMunicipioPrestador == TnfseSimNao::snSim ? "S" : "N";
       }},
      {"CodMunPrestacao", [](const TNFSe& N) { return N.Servico.ItemServico.PegaItem(0).CodMunPrestacao; }},
      {"Discriminacao", [](const TNFSe& N) { return N.Servico.Discriminacao; }},
      {"Prestador",
       [](const TNFSe& N) {
         const TDadosPrestador& P = N.Prestador;
         return P.IdentificacaoPrestador.CpfCnpj + " " + P.IdentificacaoPrestador.InscricaoMunicipal + " " +
                P.Endereco.CEP + " " + P.Contato.Telefone;
       }},
      {"TomadorTipo",
       [](const TNFSe& N) {
         // The suffix appears only with the foreign flag set, so a row that expects a bare number
         // also checks that the flag is off.
         return std::to_string(static_cast<int>(N.Tomador.IdentificacaoTomador.Tipo)) +
                (N.Tomador.TomadorExterior == TnfseSimNao::snSim ? " exterior" : "");
       }},
      {"TomadorDoc", [](const TNFSe& N) { return N.Tomador.IdentificacaoTomador.CpfCnpj; }},
      {"TomadorFone", [](const TNFSe& N) { return N.Tomador.Contato.Telefone + " " + N.Tomador.Endereco.CEP; }},
      {"Condicao",
       [](const TNFSe& N) {
         const TCondicaoPagamento& C = N.CondicaoPagamento;
         // The text is the number of instalments, the condition, then number:date:value for each
         // one, as in "1 A_VISTA 1:05/04/2024:950.00". With no instalments the loop adds nothing
         // and the base row reads "0 A_PRAZO".
         std::string R = std::to_string(C.QtdParcela) +
                         (C.Condicao == TnfseCondicaoPagamento::cpAVista ? " A_VISTA" : " A_PRAZO");
         for (size_t I = 0; I < C.Parcelas.Count(); ++I) {
           const auto& P = C.Parcelas.PegaItem(I);
           R += " " + P.Parcela + ":" + Dia(P.DataVencimento) + ":" + Dinheiro(P.Valor);
         }
         return R;
       }},
  };
  return C;
}

}  // namespace

// Each row changes one aspect of the base invoice and lists only the fields that the change should
// affect; fields it does not list go unchecked in that row.
TEST(PreencheRps, NotasDeServicoNosCamposDoRps) {
  const struct {
    const char* Nome;
    std::function<void(TDadosRps&)> Muda;
    // Pairs of a field name, which must be a key of CamposRps, and its expected text.
    std::vector<std::pair<const char*, const char*>> Esperados;
  } Casos[] = {
      {"sem retenções, no município do prestador",
       [](TDadosRps&) {},
       {{"SituacaoTrib", "0"},
        {"Numero", "42"},
        {"Serie", "85"},
        {"SeriePrestacao", "A"},
        {"Lote", "731"},
        {"Competencia", "05/03/2024"},
        {"Natureza", "1"},
        {"Producao", "S"},
        {"CodigoMunicipio", "3550308"},
        {"ValorServicos", "950.00"},
        {"ValorIss", "47.50"},
        {"ValorIssRetido", "0.00"},
        {"IssRetido", "N"},
        {"Retidos", "NNNNN"},
        {"AliquotasRetidas", "0.00 0.00 0.00"},
        {"ItemIssRetido", "0.00"},
        {"ItemCsll", "0.00 0.00"},
        {"ItemInss", "0.00 0.00"},
        {"ItemIrrf", "0.00 0.00"},
        {"TributaPrestador", "S"},
        {"Discriminacao", "Suporte técnico;"},
        {"Prestador", "12345678000190 12345678 01310100 1133334444"},
        {"TomadorTipo", "2"},
        {"TomadorDoc", "98765432000110"},
        {"TomadorFone", "11 98765432 01000000"},
        {"Condicao", "0 A_PRAZO"}}},
      {"ISS retido pelo tomador",
       [](TDadosRps& D) { D.Nota.RetemIss = true; },
       {{"ValorIss", "0.00"}, {"ValorIssRetido", "47.50"}, {"IssRetido", "S"}, {"ItemIssRetido", "47.50"}}},
      {"retenções federais: PIS, COFINS, INSS 11 %, IR 1,5 %, CSLL 1 %",
       [](TDadosRps& D) {
         // IR and CSLL are taken on the item's total less its discount, 1000.00 - 50.00 = 950.00,
         // giving 14.25 and 9.50. INSS is taken on the full 1000.00, giving 110.00.
         TNotaRps& N = D.Nota;
         N.ValorPisRetido = Valor("6.18");
         N.ValorCofinsRetido = Valor("28.50");
         N.ValorInss = Valor("110.00");
         N.PercentualInss = Valor("11");
         N.ValorIrRetido = Valor("14.25");
         N.PercentualIR = Valor("1.5");
         N.ValorCSLL = Valor("9.50");
         N.PercentualCSLL = Valor("1");
         // The INSS percentage alone is not enough: the later row that sets 11 % without this flag
         // expects a zero base and a zero value.
         D.Itens[0].TributadoInss = true;
       },
       {{"Retidos", "SSSSS"},
        {"AliquotasRetidas", "11.00 1.50 1.00"},
        {"ItemCsll", "950.00 9.50"},
        {"ItemInss", "1000.00 110.00"},
        {"ItemIrrf", "950.00 14.25"}}},
      {"IR de 1,5 % sobre 333,33: 4,99995 arredonda para 5,00",
       [](TDadosRps& D) {
         // Only the percentage is set, not ValorIrRetido. The item still gets its IR value, yet
         // Retidos stays NNNNN, so a percentage by itself must not mark the tax as withheld.
         D.Nota.PercentualIR = Valor("1.5");
         D.Itens[0].ValorTotal = Valor("333.33");
         D.Itens[0].DescontoProporcional = Valor("0");
       },
       {{"ItemIrrf", "333.33 5.00"}, {"Retidos", "NNNNN"}}},
      {"INSS só do serviço tributado pelo INSS",
       [](TDadosRps& D) { D.Nota.PercentualInss = Valor("11"); },
       {{"ItemInss", "0.00 0.00"}}},
      {"serviço fora do município do prestador",
       [](TDadosRps& D) {
         // One flag moves several fields together: the tax situation, who taxes the item and the
         // taker's type, which goes from 2 to 3. The place of service then follows the note's
         // municipality code.
         D.Nota.ServicoNoMunicipio = false;
         D.Nota.CodigoMunicipio = "3304557";
       },
       {{"SituacaoTrib", "1"}, {"TributaPrestador", "N"}, {"CodMunPrestacao", "3304557"}, {"TomadorTipo", "3"}}},
      {"empresa do exterior", [](TDadosRps& D) { D.Nota.Pais = 5; }, {{"TomadorTipo", "4 exterior"}}},
      {"pessoa do exterior",
       [](TDadosRps& D) {
         // For a foreign natural person the type is 1 with no suffix, unlike the foreign company's
         // "4 exterior", and the document comes from the CPF.
         D.Nota.Pais = 5;
         D.Nota.PessoaJuridica = false;
       },
       {{"TomadorTipo", "1"}, {"TomadorDoc", "11122233396"}}},
      {"imune",
       [](TDadosRps& D) { D.Nota.SituacaoTributariaISS = 3; },
       {{"SituacaoTrib", "3"}}},
      {"três parcelas",
       [](TDadosRps& D) {
         // Each entry holds the instalment count, its number, value, due date and receipt date,
         // where 0 means not received. The values add up to the net total: 316.67 + 316.67 +
         // 316.66 = 950.00.
         D.Parcelas = {{3, 1, Valor("316.67"), DiaRps(2024, 4, 5), 0},
                       {3, 2, Valor("316.67"), DiaRps(2024, 5, 5), 0},
                       {3, 3, Valor("316.66"), DiaRps(2024, 6, 5), 0}};
       },
       {{"Discriminacao", "Suporte técnico;;Vencimentos: 05/04/2024, 05/05/2024, 05/06/2024."},
        {"Condicao", "3 A_PRAZO 1:05/04/2024:316.67 2:05/05/2024:316.67 3:05/06/2024:316.66"}}},
      {"parcela única recebida antes do RPS",
       [](TDadosRps& D) { D.Parcelas = {{1, 1, Valor("950.00"), DiaRps(2024, 4, 5), DiaRps(2024, 3, 5)}}; },
       {{"Discriminacao", "Suporte técnico;;Vencimento: 05/04/2024, recebido em 05/03/2024."},
        {"Condicao", "1 A_VISTA 1:05/04/2024:950.00"}}},
      {"parcela única recebida depois do RPS",
       [](TDadosRps& D) { D.Parcelas = {{1, 1, Valor("950.00"), DiaRps(2024, 4, 5), DiaRps(2024, 3, 6)}}; },
       {{"Discriminacao", "Suporte técnico;;Vencimento: 05/04/2024."}}},
      {"a parcela da nota e as da pré-nota que ela fatura",
       [](TDadosRps& D) {
         // The first entry says it is one of one, yet the expected count is 2 and both due dates
         // are listed, so the first entry's own count must not decide the result. 450.00 + 500.00
         // makes the 950.00.
         D.Parcelas = {{1, 1, Valor("450.00"), DiaRps(2024, 4, 5), 0}, {2, 2, Valor("500.00"), DiaRps(2024, 5, 5), 0}};
       },
       {{"Discriminacao", "Suporte técnico;;Vencimentos: 05/04/2024, 05/05/2024."},
        {"Condicao", "2 A_PRAZO 1:05/04/2024:450.00 2:05/05/2024:500.00"}}},
      {"três itens: só o primeiro, com o seu total",
       [](TDadosRps& D) {
         // The vector accepts a reference to its own element here, even when it has to reallocate.
         // The second item is renamed below so that its text would show if it leaked into the
         // description.
         D.Itens.push_back(D.Itens[0]);
         D.Itens.push_back(D.Itens[0]);
         D.Itens[1].Descricao = "Outro";
       },
       {{"Itens", "1"}, {"Discriminacao", "Suporte técnico - R$ 1.000,00);"}}},
      {"mensagens com quebras de linha e ponto e vírgula",
       [](TDadosRps& D) {
         // A semicolon marks a line break in the description, so one inside a message has to
         // become a comma, and the trailing space is dropped. Of the breaks in the fiscal message,
         // CR LF counts as one, as do a lone LF and a lone CR.
         D.Nota.MensagemCalculada = "Tributos; aproximados ";
         D.Nota.MensagemFiscal = "Linha1\r\nLinha2\nLinha3\rLinha4";
       },
       {{"Discriminacao", "Suporte técnico;;Tributos, aproximados;Linha1;Linha2;Linha3;Linha4"}}},
      {"pedido de compra do cliente",
       [](TDadosRps& D) {
         // The row sets both the company's option and the client's order number; the base invoice
         // has neither and its description ends right after the service.
         D.Empresa.PedidoCompraNaNFe = true;
         D.Nota.PedidoCliente = "PC-77";
       },
       {{"Discriminacao", "Suporte técnico;Pedido de Compra: PC-77;"}}},
      {"competência do mês de referência",
       [](TDadosRps& D) { D.Nota.DataReferencia = DiaRps(2024, 2, 1); },
       {{"Competencia", "01/02/2024"}}},
      {"regime especial da empresa", [](TDadosRps& D) { D.Empresa.RegimeEspecialTributacao = 3; }, {{"Regime", "3"}}},
      {"ISSNet em homologação",
       [](TDadosRps& D) {
         // The environment picks the series for this provider: 8 here, and 1 in the next row,
         // which leaves Ambiente at its default. The base row reads that default as production.
         D.Provedor = TnfseProvedor::proISSNet;
         D.Ambiente = taHomologacao;
       },
       {{"Serie", "8"}, {"Producao", "N"}}},
      {"ISSNet em produção", [](TDadosRps& D) { D.Provedor = TnfseProvedor::proISSNet; }, {{"Serie", "1"}}},
      {"ISSDSF em homologação",
       [](TDadosRps& D) {
         // In this combination fixed values replace the note's own data: neither its series A nor
         // its municipality code 3550308 reaches the expected fields.
         D.Provedor = TnfseProvedor::proISSDSF;
         D.Ambiente = taHomologacao;
       },
       {{"Serie", "NF"}, {"SeriePrestacao", "99"}, {"CodigoMunicipio", "999"}}},
      {"Thema", [](TDadosRps& D) { D.Provedor = TnfseProvedor::proThema; }, {{"Natureza", "51"}}},
      {"GeisWeb fora do município",
       [](TDadosRps& D) {
         // The company is not in the Simples here, so the 1 comes from the service's place; the
         // next row keeps the service in the municipality and gets 2 from the company's regime.
         D.Provedor = TnfseProvedor::proGeisWeb;
         D.Nota.ServicoNoMunicipio = false;
       },
       {{"TipoLancamento", "1"}}},
      {"GeisWeb do Simples",
       [](TDadosRps& D) {
         D.Provedor = TnfseProvedor::proGeisWeb;
         D.Empresa.SimplesNacional = true;
       },
       {{"TipoLancamento", "2"}}},
      {"Sigep tira o DDD",
       [](TDadosRps& D) {
         // There is no space after the area code, so removing it cannot depend on one. Other
         // providers keep the code, as in the base row's 11 98765432.
         D.Provedor = TnfseProvedor::proSigep;
         D.Nota.Telefone = "(11)98765-4321";
       },
       {{"TomadorFone", "987654321 01000000"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A fresh invoice for each row keeps one row's changes from reaching the next, so rows can be
    // added or reordered freely.
    TDadosRps D = NotaBaseRps();
    C.Muda(D);
    TNFSe Nota;
    PreencheRps(D, Nota);
    // A name missing from the map makes at() throw, so a mistyped field fails the test rather than
    // being skipped. EXPECT_EQ lets the remaining fields of the row be compared after a mismatch,
    // and the field's name is added to the message.
    for (const auto& [Campo, Esperado] : C.Esperados) EXPECT_EQ(CamposRps().at(Campo)(Nota), Esperado) << Campo;
  }
}

TEST(PreencheRps, NumeroDoRpsNaoNumericoRecusado) {
  TDadosRps D = NotaBaseRps();
  // The letter keeps the code from being read as a number, so the filling must end in an exception
  // instead of a note with a wrong or empty number. The exception's type is left open.
  D.Nota.CodigoRPS = "A42";
  TNFSe Nota;
  EXPECT_ANY_THROW(PreencheRps(D, Nota));
}

TEST(PreencheRps, LimpezaDaDiscriminacao) {
  // The outer spaces and the final line break go, the inner semicolon becomes a comma, and the two
  // CR LF pairs become two semicolons, keeping the blank line. Commas must be put in before the
  // breaks are converted, or the new semicolons would be replaced as well.
  EXPECT_EQ(LimpaTextoDiscriminacao("  a;b\r\n\r\nc\n  "), "a,b;;c");
  // An empty text stays empty, with no separator added.
  EXPECT_EQ(LimpaTextoDiscriminacao(""), "");
}
